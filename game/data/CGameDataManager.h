#pragma once
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Singleton.h"

namespace grumo {

using namespace eng;

// Owner of the saved player state: writes the first-run state, draws the
// hidden codes of this run, carries the design tables and offers one write
// per kind of progress, plus the heart and tool-box counters.
class CGameDataManager : public Component, public Singleton<CGameDataManager> {
  ENG_COMPONENT(CGameDataManager)
 public:
  // Design tables (content).
  std::vector<int> levelThrowCount;
  std::vector<int> levelHeartCount;
  int _heartRechargeTime = 600;
  std::vector<int> levelRequireExp;
  int _maxToolBoxCount = 5;
  int _toolBoxOpenRechargeTime = 1800;
  int cookCount = 7;
  std::vector<int> cookBaseSuccessRates;
  int cookMtrlCount = 21;
  int toolCount = 16;
  int storyCount = 8;
  int puzzleCount = 8;
  int chapterCount = 7;
  std::vector<int> stages;
  int grumoCount = 7;
  // Drawn at every start.
  int hiddenCodeTrip = 0;
  int hiddenCodeCook = 0;
  int hiddenCodeTool = 0;
  int hiddenCodeStory = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  std::string CheckContent() const override;

  void GameDataInitialization();
  void ResearchDataInitialization();
  void HiddenCodeSetting();

  void SaveGameDataDate();
  void SaveSoundOnOff(int soundSwitch);
  void SaveBgmOnOff(int bgmSwitch);
  void SaveGetCookMtrlCount();
  void SaveChapterPlayCount(int chapter);
  void SaveChapterClearCount(int chapter);
  void SaveChapterFailCount(int chapter);
  void SavePlayerLevel(int level);
  void SaveExp(int exp);
  void SaveChapterOpen(int chapterNum);
  void SaveCookOpen(int cookIndex);
  void SaveUseCookMtrlCount(int cookIndex, int cookMtrlIndex1, int cookMtrlIndex2, int cookMtrlIndex3, int useCount1,
                            int useCount2, int useCount3);
  void SaveCookSuccessCount(int cookIndex);
  void SaveCookSuccessRate(int cookIndex, int increseSuccessRate);
  void SaveToolOpen(int toolIndex);
  void SaveSpannerCount(int spannerCount);
  void SaveToolLevel(int toolIndex);
  void SaveToolPieceCount(int toolIndex, int toolPieceCount);
  void SaveStoryOpen(int storyIndex);
  void SavePuzzlePut(int puzzleIndex);
  void SaveReadyTutorial(int tutorialIndex);
  void SaveEndTutorial(int tutorialIndex);
  void SaveHiddenStoryCodeUnlock();
  void SaveHiddenRecipeCodeUnlock();

  // Heart and tool-box counters.
  void HeartFullRecharge();
  void HeartUse(int useHeartCount);
  void ToolBoxCountFullRecharge();
  void SaveToolBoxCount(int openToolBoxCount);
  void ResetToolBoxOpen();
  void SaveToolBoxOpenRestTime();

  // Heart maximum of the stored player level.
  int MaxHeartsOfLevel() const;

 private:
  static void Reflect(TypeBuilder<CGameDataManager>& t);
  bool duplicate_ = false;
};

}  // namespace grumo
