/*
 * Settles what the stage controller plays and opens the first turn. Awake picks a pending test
 * play, the scene's own test settings or the saved chapter, has the stage instantiated and sets
 * the throw count. Start depends on those results: it gathers the Grumos by tag, shows the count
 * and offers the first tool, and TurnCheck later repeats that offer from the same setCard flag. A
 * stage that failed to load still passes through Awake and is turned away at the top of Start.
 */
#include "game/stage/CGameManager.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/content/RefTraits.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/ExecutionOrder.h"
#include "game/data/CGameDataManager.h"
#include "game/data/SaveKeys.h"
#include "game/data/Tags.h"
#include "game/stage/CInputShot.h"
#include "game/stage/CInputShotTrigger.h"
#include "game/stage/StageObjects.h"

// The stage controller's lifecycle and its fields. Its jobs live in files of
// their own: CGameManagerStageChoice.cpp (which stage, test mode),
// CGameManagerTools.cpp (cards and loading a tool), CGameManagerTurns.cpp
// (throws, turn ends, the Grumos' motion, the thrower's walk),
// CGameManagerEnd.cpp (clear, fail, restart, exit) and CGameManagerReads.cpp
// (what automation reads).

namespace grumo {

ENG_REGISTER(CGameManager)

void CGameManager::Reflect(TypeBuilder<CGameManager>& t) {
  ReflectInstance(t);
  // The "state" property has no field behind it: StateName works it out from the current flags and
  // objects at each read.
  t.order(order::kGameManager)
      .field("_testMode", &CGameManager::_testMode)
      .field("_testModeThrowCount", &CGameManager::_testModeThrowCount)
      .field("_testModeOpenTools", &CGameManager::_testModeOpenTools)
      .field("_testModeToolLevels", &CGameManager::_testModeToolLevels)
      .field("_testModeStage", &CGameManager::_testModeStage)
      .field("openTools", &CGameManager::openTools)
      .field("_stageText", &CGameManager::_stageText)
      .field("_turnCount", &CGameManager::_turnCount)
      .field("_shotTouchArea", &CGameManager::_shotTouchArea)
      .field("_inputShot", &CGameManager::_inputShot)
      .field("_inputShotTrigger", &CGameManager::_inputShotTrigger)
      .field("_maxShotCount", &CGameManager::_maxShotCount)
      .field("_showMessage", &CGameManager::_showMessage)
      .field("currentEnemies", &CGameManager::currentEnemies)
      .field("enemyMove", &CGameManager::enemyMove)
      .field("loadedBulletThrowPower", &CGameManager::loadedBulletThrowPower)
      .field("savedBullet", &CGameManager::savedBullet)
      .field("_clearWindow", &CGameManager::_clearWindow)
      .field("_failWindow", &CGameManager::_failWindow)
      .field("_restartButton", &CGameManager::_restartButton)
      .field("_restartButtonGray", &CGameManager::_restartButtonGray)
      .field("_toolNotice", &CGameManager::_toolNotice)
      .field("setCard", &CGameManager::setCard)
      .field("chapter", &CGameManager::chapter)
      .field("_tutorialThrow", &CGameManager::_tutorialThrow)
      .field("_tutorialZoom", &CGameManager::_tutorialZoom)
      .field("_bannerTime", &CGameManager::_bannerTime)
      .field("throwHelpDue", &CGameManager::throwHelpDue)
      .field("zoomHelpDue", &CGameManager::zoomHelpDue)
      .field("_chick", &CGameManager::_chick)
      .field("startChickPosX", &CGameManager::startChickPosX)
      .field("bulletPosX", &CGameManager::bulletPosX)
      .field("chickMoveOn", &CGameManager::chickMoveOn)
      .field("desChickPosX", &CGameManager::desChickPosX)
      .field("minChickPosX", &CGameManager::minChickPosX)
      .field("maxChickPosX", &CGameManager::maxChickPosX)
      .field("stageClearCount", &CGameManager::stageClearCount)
      .field("lastStage", &CGameManager::lastStage)
      .field("_turnEndButton", &CGameManager::_turnEndButton)
      .field("_stageInterface", &CGameManager::_stageInterface)
      .field("_clearWindowDelay", &CGameManager::_clearWindowDelay)
      .field("_stageMissingNotice", &CGameManager::_stageMissingNotice)
      .field("_stageMissingLabel", &CGameManager::_stageMissingLabel)
      .field("_stageMissingText", &CGameManager::_stageMissingText)
      .field("stageMissing", &CGameManager::stageMissing)
      .field("subBullets", &CGameManager::subBullets)
      .field("cardExist", &CGameManager::cardExist)
      .field("_firstCardBullet", &CGameManager::_firstCardBullet)
      .field("stageCleared", &CGameManager::stageCleared)
      .field("stageFailed", &CGameManager::stageFailed)
      .field("stagePath", &CGameManager::stagePath)
      .property("state", [](const CGameManager& g) { return g.StateName(); })
      .op("LoadBullet", &CGameManager::LoadBullet)
      .op("SetLoadedBulletThrowPower", &CGameManager::SetLoadedBulletThrowPower)
      .op("ShotTouchAreaOn", &CGameManager::ShotTouchAreaOn)
      .op("ShotTouchAreaOff", &CGameManager::ShotTouchAreaOff)
      .op("TurnCountDown", &CGameManager::TurnCountDown)
      .op("TurnCountShow", &CGameManager::TurnCountShow)
      .op("TurnCheck", &CGameManager::TurnCheck)
      .op("StageClearCheck", &CGameManager::StageClearCheck)
      .op("EnemyMoveCheck", &CGameManager::EnemyMoveCheck)
      .op("BulletExistCheck", &CGameManager::BulletExistCheck)
      .op("NewBulletInfoSave", &CGameManager::NewBulletInfoSave)
      .op("TurnEndButton", &CGameManager::TurnEndButton)
      .op("TurnEnd", &CGameManager::TurnEnd)
      .op("RestartGame", &CGameManager::RestartGame)
      .op("ExitGame", &CGameManager::ExitGame)
      .op("SelectBullet", &CGameManager::SelectBullet)
      .op("SetRestartButton", &CGameManager::SetRestartButton)
      .op("StageClear", &CGameManager::StageClear)
      .op("StageFail", &CGameManager::StageFail);
}

// Test mode leaves early, so it never reads the saved chapter, tool count or player level. In
// normal play ChooseStage runs first and may only set stageMissing; the rest is still filled in,
// and Start decides what to do about it.
void CGameManager::Awake() {
  _instance = Ref<CGameManager>(this);
  // Must come before the _testMode check, because a pending play switches _testMode on and
  // replaces the stage, tool count, tool level and throw count that StartTestMode uses.
  TakeNextTestPlay();
  if (_testMode) {
    StartTestMode();
    return;
  }
  ChooseStage();
  openTools = PlayerPrefs::GetInt(keys::kOpenTools);
  CGameDataManager* dm = CGameDataManager::Instance();
  int level = PlayerPrefs::GetInt(keys::kPlayerLevel);
  // The empty check also protects the clamp below, whose upper bound would otherwise be 0, under
  // its lower bound of 1.
  if (dm && !dm->levelThrowCount.empty()) {
    // A damaged level plays as the nearest level of the table.
    size_t row = static_cast<size_t>(std::clamp(level, 1, static_cast<int>(dm->levelThrowCount.size())));
    // Levels count from 1 and the table from 0. With 30 entries, level 7 reads index 6, a level of
    // 0 reads index 0 and a level of 45 reads index 29.
    _maxShotCount = dm->levelThrowCount[row - 1];
  } else {
    // _maxShotCount keeps the value it already had in this case.
    Log::Info("No throw count for player level " + std::to_string(level));
  }
}

void CGameManager::Start() {
  // Nothing was built, so this path returns before any Grumo is listed, any tool is offered or any
  // help panel is scheduled. Only the notice, in the language of the saved country, is brought up.
  if (stageMissing) {
    if (Text* label = _stageMissingLabel.get())
      label->SetText(_stageMissingText.Get(PlayerPrefs::GetInt(keys::kCountry)));
    SetActive(_stageMissingNotice, true);
    // Also switches off the aiming area and the turn-end button, which are not reached through
    // _stageInterface alone.
    PutStageInterfaceAway();
    return;
  }
  if (Animator* a = _showMessage.get()) a->SetTrigger("GameStart");
  // The list is a reflected field and may arrive with entries, so it is emptied before the search.
  // Deaths take Grumos out through RemoveEnemy, and an empty list is what StageClearCheck treats
  // as a clear.
  currentEnemies.clear();
  for (GameObject* g : gameObject()->engine().FindGameObjectsWithTag(tags::kGrumo)) currentEnemies.emplace_back(g);
  TurnCountShow();
  // With one open tool there is nothing to choose between, so setCard is left alone. From two on,
  // cards are dealt only if a card manager with spawn points exists; otherwise the flag stays as
  // it was and play continues with the first tool.
  if (openTools >= 2) {
    if (CardsAvailable()) {
      setCard = true;
    } else {
      Log::Info("No tool cards to deal in this scene: the first tool is loaded every turn (openTools " +
                std::to_string(openTools) + ")");
    }
  }
  // Deals a hand or loads the first tool directly. This needs openTools and setCard settled above.
  SelectBullet(setCard);
  SetRestartButton();
  // ChooseStage sets these flags in normal play. Running the panels as a named routine lets
  // PutStageInterfaceAway stop them if the stage ends first.
  if (throwHelpDue || zoomHelpDue) StartRoutine("ShowHelpPanels", ShowHelpPanels());
}

void CGameManager::OnDestroy() {
  // Clears the shared instance only if it is still this controller; one that woke later has
  // already registered itself and must keep its place.
  if (_instance.get() == this) _instance.reset();
}

}  // namespace grumo
