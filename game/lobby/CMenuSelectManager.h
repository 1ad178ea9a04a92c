#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/lobby/CLobbyWindow.h"

namespace grumo {

using namespace eng;

class CCookInfo;
class CToolInfo;
class CStoryInfo;

// The lobby's controller: opens and closes its windows by name, keeps the
// stack of open windows the back key unwinds, shows the player level, raises
// and lowers the notice badges, places the scroll lists, and hosts the
// progression actions. What a window does when it opens and closes is its own
// CLobbyWindow's business; the controller only finds it by name.
class CMenuSelectManager : public Component, public Singleton<CMenuSelectManager> {
  ENG_COMPONENT(CMenuSelectManager)
 public:
  // Sounds.
  Handle<AudioSource> buttonSound1, buttonSound2, successSound, failSound;
  int soundOnOff = 1;

  // Level display.
  Handle<Text> _level;
  Handle<Image> _expGauge;
  Handle<Text> _expText;

  // Main windows: always active, shown and hidden by their animation.
  Handle<GameObject> _tripWindow, _cookWindow, _toolWindow, _storyWindow;
  // Pop-up windows: activated when opened.
  Handle<GameObject> _cookResultWindow, _levelUpWindow, _toolResultWindow, _cookDescWindow, _toolDescWindow,
      _storyDescWindow, _adsRewardWindow, _endingCautionWindow, _outgameOptionWindow, _creditWindow, _appQuitWindow,
      _offlineCautionWindow;
  // Notice badges.
  Handle<GameObject> _cookNotice, _toolNotice, _storyNotice;

  // Level-up window content (filled by cooking).
  Handle<Text> _resultLevel;
  Handle<Image> _iconLevelUpAbility;
  Handle<Text> _levelUpRewardBefore, _levelUpRewardAfter;
  bool levelUpShowReadyOn = false;
  // Tool result window content (filled by upgrades).
  Handle<Image> _toolImage;
  Handle<Text> _toolLevel;
  std::vector<Handle<GameObject>> _toolUpgradeInfoes;
  Handle<GameObject> _toolInfo16;
  Handle<GameObject> _puzzleSet;
  // Description window content.
  Handle<Image> _cookDescImage;
  Handle<Text> _cookDescTitle, _cookDescText;
  Handle<Image> _toolDescImage;
  std::vector<Handle<GameObject>> _toolDescPanels;
  Handle<Image> _storyImage;
  Handle<Text> _storyDescText;
  Handle<Image> _adsRewardImage;

  // Moving content areas of the scroll lists.
  Handle<RectTransform> _tripScroll, _cookScroll, _toolScroll, _cookInfoScroll, _toolInfoScroll, _storyInfoScroll;

  std::vector<std::string> openWindowName;
  int openChapters = 0;
  int openCooks = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OpenWindow(std::string windowName);
  void CloseWindow(std::string windowName);
  // The window of that name (exact, case-sensitive), or null. A window that
  // has not registered yet (built inactive after the lobby started) is found
  // by looking through the scene once more.
  CLobbyWindow* FindWindow(const std::string& windowName);
  // Windows register themselves; a second window of a taken name is ignored.
  void RegisterWindow(CLobbyWindow* window);
  // Plays one of the four sounds by field name ("" plays nothing), under soundOnOff.
  void PlaySound(const std::string& soundName) const;
  static bool IsSoundName(const std::string& soundName);
  void RefreshLevel();
  void AllNoticeCheck();
  void AllNoticeClose();
  void SetScrollTrip(int openChapterCount);
  void SetScrollCook(int openCookCount);
  void SetScrollTool(int rewardTool);
  void SetScrollInit(RectTransform* scroll);
  void ButtonSound1();
  void ButtonSound2();
  void GameReset();
  void AchievementShow();

  // Trips.
  void TripUnlock(int chapterNum);
  void TripStartButtonClick(int chapterNum);

  // Cooking (CMenuSelectManagerCook.cpp).
  void CookTryButton(CCookInfo* cookInfo);
  void CookUnlock(CCookInfo* cookInfo);
  void CookDescSet(CCookInfo* cookInfo);

  // Tools (CMenuSelectManagerTools.cpp).
  void ToolUnlock(CToolInfo* toolInfo);
  void ToolDescSet(CToolInfo* toolInfo);
  void NextToolRefresh(CToolInfo* toolInfoNext);
  void ToolUnlockNextReady(CToolInfo* toolInfo);
  void ToolUpgradeButton(CToolInfo* toolInfo);

  // Stories (CMenuSelectManagerStory.cpp).
  void StoryUnlock(CStoryInfo* storyInfo);
  void StoryInfoSet(CStoryInfo* storyInfo);
  void PuzzlePut(int puzzleIndex);

  // Rows of the scroll lists are this far apart.
  static constexpr int kRowPitch = 230;
  static constexpr int kListWidth = 440;
  // The tool list's rows start below the tool-box panel.
  static constexpr int kToolListTop = 200;

 private:
  static void Reflect(TypeBuilder<CMenuSelectManager>& t);
  void FillLevelUp(int oldLevel);
  void Play(const Handle<AudioSource>& source) const;
  void Trigger(const Handle<GameObject>& badge, const std::string& trigger) const;
  void Send(const Handle<GameObject>& window, const std::string& op) const;
  void RemoveFirst(const std::string& windowName);
  // Registers every window of the scene, inactive ones too (they never woke).
  void CollectWindows();

  std::vector<Handle<CLobbyWindow>> windows_;
  void SetScrollInitOp(RectTransform* scroll) { SetScrollInit(scroll); }
  static void PlaceList(RectTransform* content, int offset, int height);
};

}  // namespace grumo
