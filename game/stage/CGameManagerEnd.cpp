/*
 * Ends a stage once, as a clear or a fail, and then leaves the scene. Both ends set their outcome
 * flag first, save outside test mode, remove the cards and put the stage's controls away before a
 * window opens. A fail comes through FailRoutine, which gives moving Grumos time to settle, while
 * a clear stops that routine and shows its window after a delay. Restart and exit both finish by
 * loading a scene.
 */
#include "engine/platform/PlayerPrefs.h"
#include "game/data/CGameDataManager.h"
#include "game/data/SaveKeys.h"
#include "game/presentation/CGameSoundManager.h"
#include "game/stage/CGameManager.h"
#include "game/stage/StageObjects.h"

// The end of a stage: the clear and the fail with their saves and windows,
// the restart buttons and leaving the scene.

namespace grumo {

namespace {
constexpr float kFailWait = 2.0f;
constexpr int kFailExtraWaits = 5;
}  // namespace

// Waits 2 seconds, then 2 more for each check that finds a Grumo moving, up to five times. The
// fail therefore comes after 2 seconds at the earliest and about 12 at the latest, even if
// something never rests.
Routine CGameManager::FailRoutine() {
  co_await Wait(kFailWait);
  for (int extra = 0;; ++extra) {
    if (!enemyMove || extra == kFailExtraWaits) break;
    co_await Wait(kFailWait);
  }
  StageFail();
}

void CGameManager::StageClearCheck() {
  if (currentEnemies.empty()) StageClear();
}

void CGameManager::StageClear() {
  // One clear per stage: a death reported twice must not save twice.
  if (stageCleared) return;
  stageCleared = true;
  if (CGameSoundManager* sound = CGameSoundManager::Instance()) sound->StageClearSound();
  // The last throw may have started the fail countdown; left running, it would call StageFail on a
  // cleared stage.
  StopRoutine("FailRoutine");
  AllCardDelete();
  if (!_testMode)
    if (CGameDataManager* dm = CGameDataManager::Instance()) {
      dm->SaveGetCookMtrlCount();
      dm->SaveChapterClearCount(chapter);
      dm->SaveGameDataDate();
    }
  PutStageInterfaceAway();
  StartRoutine("ShowClearWindow", ShowClearWindow());
}

Routine CGameManager::ShowClearWindow() {
  if (_clearWindowDelay > 0) co_await Wait(_clearWindowDelay);
  if (GameObject* w = _clearWindow.get()) {
    w->SetActive(true);
    w->SendMessage("RewardShow");
  }
  SetRestartButton();
  // stageClearCount still holds the count read when the stage was chosen. With 10 regular stages
  // and 9 cleared before, 9 + 1 equals 10, so the last one was just cleared and both looks of the
  // next-stage button are hidden. This must follow SetRestartButton, which would show one of them
  // again.
  if (lastStage == stageClearCount + 1) {
    if (!_restartButton.empty()) SetActive(_restartButton[0], false);
    if (!_restartButtonGray.empty()) SetActive(_restartButtonGray[0], false);
  }
}

void CGameManager::PutStageInterfaceAway() {
  StopRoutine("ShowHelpPanels");
  SetActive(_turnEndButton, false);
  ShotTouchAreaOff();
  for (const Handle<GameObject>& part : _stageInterface) SetActive(part, false);
}

void CGameManager::StageFail() {
  if (stageFailed) return;
  stageFailed = true;
  if (CGameSoundManager* sound = CGameSoundManager::Instance()) sound->StageFailSound();
  CGameDataManager* dm = CGameDataManager::Instance();
  if (!_testMode && dm) {
    dm->SaveChapterFailCount(chapter);
    dm->SaveGameDataDate();
  }
  AllCardDelete();
  PutStageInterfaceAway();
  if (GameObject* w = _failWindow.get()) {
    w->SetActive(true);
    w->SendMessage("RewardShow");
  }
  SetRestartButton();
  if (dm) {
    dm->SaveToolBoxCount(0);
    dm->SaveToolBoxOpenRestTime();
  }
  // The saved values are read after the two calls above, so the notice reflects what they left
  // behind.
  bool boxReady = PlayerPrefs::GetInt(keys::kToolBoxCount) > 0 &&
                  PlayerPrefs::GetInt(keys::kToolBoxOpenRestTime) == 0 &&
                  PlayerPrefs::GetInt(ItemKey(keys::kTutorialMenu, 2)) == 2;
  SetActive(_toolNotice, boxReady);
}

void CGameManager::SetRestartButton() {
  bool usable = true;
  if (!_testMode) {
    // Runs before the heart count is read, so the buttons follow the value it leaves.
    if (CGameDataManager* dm = CGameDataManager::Instance()) dm->HeartUse(0);
    usable = PlayerPrefs::GetInt(keys::kHeartCount) > 0;
  }
  for (size_t i = 0; i < _restartButton.size(); ++i) {
    SetActive(_restartButton[i], usable);
    // The grey list may be shorter than the button list.
    if (i < _restartButtonGray.size()) SetActive(_restartButtonGray[i], !usable);
  }
}

void CGameManager::RestartGame() {
  if (!_testMode)
    if (CGameDataManager* dm = CGameDataManager::Instance()) {
      dm->HeartUse(1);
      dm->SaveGameDataDate();
    }
  // A stage under test is played again, whatever the scene's own settings.
  if (_testMode)
    PlayNextInTestMode(gameObject()->engine(),
                       {_testModeStage, _testModeOpenTools, _testModeToolLevels, _testModeThrowCount});
  gameObject()->engine().LoadScene("Play");
}

void CGameManager::ExitGame() { gameObject()->engine().LoadScene("Lobby"); }

}  // namespace grumo
