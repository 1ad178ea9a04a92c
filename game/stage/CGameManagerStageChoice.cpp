#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/data/CGameDataManager.h"
#include "game/data/SaveKeys.h"
#include "game/stage/CGameManager.h"
#include "game/stage/StageObjects.h"

// Which stage a play of the "Play" scene builds (normal play; test mode builds its own).

namespace grumo {

std::string CGameManager::StagePathFor(int chapter, int clearCount, int lastStage, int randomStage) {
  std::string base = "Stage/Chapter" + std::to_string(chapter);
  if (clearCount < lastStage) return base + "/Stage" + std::to_string(clearCount + 1);
  return base + "/RandomStage" + std::to_string(randomStage);
}

std::string CGameManager::StageNameFor(int chapter, int clearCount, int lastStage) {
  if (clearCount < lastStage) return std::to_string(chapter) + "-" + std::to_string(clearCount + 1);
  return "Hard";
}

void CGameManager::ChooseStage() {
  CGameDataManager* dm = CGameDataManager::Instance();
  if (!dm) return;
  if (dm->stages.empty()) {
    Log::Info("No chapter has stages; no stage can be built");
    return;
  }
  chapter = PlayerPrefs::GetInt(keys::kChapter);
  if (chapter < 1 || static_cast<size_t>(chapter) > dm->stages.size()) {
    // Only a stage scene started without the lobby gets here.
    Log::Info("Chapter " + std::to_string(chapter) + " has no stages; playing chapter 1");
    chapter = 1;
  }
  dm->SaveChapterPlayCount(chapter);
  dm->SaveGameDataDate();
  stageClearCount = PlayerPrefs::GetInt(ItemKey(keys::kChapterClearCount, chapter));
  lastStage = dm->stages[static_cast<size_t>(chapter - 1)];
  throwHelpDue = chapter == 1 && stageClearCount <= 1;
  zoomHelpDue = PlayerPrefs::GetInt(keys::kOpenTools) > 1 && PlayerPrefs::GetInt(ItemKey(keys::kTutorialMenu, 6)) <= 1;
  int r = stageClearCount < lastStage ? 0 : Random::Range(1, 6);
  stagePath = StagePathFor(chapter, stageClearCount, lastStage, r);
  if (Text* label = _stageText.get()) label->SetText(StageNameFor(chapter, stageClearCount, lastStage));
  auto tpl = Resources::Load(stagePath);
  if (!tpl) {
    Log::Info("Stage template '" + stagePath + "' cannot be loaded; the heart is given back");
    stageMissing = true;
    dm->HeartUse(-1);
    dm->SaveGameDataDate();
    return;
  }
  Instantiate(tpl.get());
}

namespace {
// Kept by the engine, so it outlives the scene change it waits for and goes
// with the engine.
struct PendingTestPlay : Subsystem {
  explicit PendingTestPlay(Engine&) {}
  std::optional<CGameManager::TestPlay> play;
};
}  // namespace

void CGameManager::PlayNextInTestMode(Engine& engine, TestPlay play) {
  engine.EnsureSubsystem<PendingTestPlay>().play = std::move(play);
}

void CGameManager::CancelNextTestPlay(Engine& engine) {
  if (auto* pending = engine.GetSubsystem<PendingTestPlay>()) pending->play.reset();
}

// A fixed stage, tool count, tool level and throw count; no chapter is chosen.
Routine CGameManager::ShowHelpPanels() {
  co_await Wait(_bannerTime);
  if (throwHelpDue) {
    SetActive(_tutorialThrow, true);
    // The next panel waits until the player has closed this one.
    while (GameObject* panel = _tutorialThrow.get()) {
      if (!panel->activeSelf()) break;
      co_await NextFrame();
    }
  }
  if (zoomHelpDue) SetActive(_tutorialZoom, true);
}

void CGameManager::StartTestMode() {
  if (_testModeStage.tpl) Instantiate(_testModeStage.tpl.get());
  openTools = _testModeOpenTools;
  // The tool under test keeps its own level; the ones before it take the test level.
  for (int i = 1; i < _testModeOpenTools; ++i) PlayerPrefs::SetInt(ItemKey(keys::kToolLevel, i), _testModeToolLevels);
  _maxShotCount = _testModeThrowCount;
}

void CGameManager::TakeNextTestPlay() {
  auto* pending = gameObject()->engine().GetSubsystem<PendingTestPlay>();
  if (!pending || !pending->play) return;
  TestPlay play = std::move(*pending->play);
  pending->play.reset();
  _testMode = true;
  _testModeStage = std::move(play.stage);
  _testModeOpenTools = play.openTools;
  _testModeToolLevels = play.toolLevels;
  _testModeThrowCount = play.throwCount;
}

}  // namespace grumo
