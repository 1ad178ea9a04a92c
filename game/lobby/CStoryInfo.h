#pragma once
#include <string>

#include "engine/content/AssetTypes.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace grumo {

using namespace eng;

// One story of the story window: locked while its recipe's cooks fill the
// gauge (the hidden story waits for its code instead), then unlocked with its
// puzzle piece waiting to be put. All eight sit on the story window object.
class CStoryInfo : public Component {
  ENG_COMPONENT(CStoryInfo)
 public:
  int _storyIndex = 1;
  bool _hiddenPuzzle = false;
  Handle<GameObject> _hiddenCodeButton, _hiddenCodeButtonGray;
  int _makeCookIndex = 1;
  int _requireCookCount = 1;
  LocText _storyNumTexts, _storyTitleTexts, _storyTexts;
  int _storyTextScroll = 600;
  Handle<Text> _storyNumText, _storyTitleText;
  Handle<GameObject> _unlockFrame, _lockFrame;
  Handle<GameObject> _storyUnlockButton, _storyUnlockButtonGray, _puzzleUnlockButton, _puzzleUnlockButtonGray;
  Handle<Image> _cookImage;
  Handle<GameObject> _question;
  Handle<Text> _requireCookCountText;
  int currentCookCount = 0;
  Handle<Image> _cookCountGauge;
  Handle<Text> _cookCountGaugeText;
  bool storyUnlock = false;
  bool puzzleUnlock = false;
  bool noticeNewStory = false;
  bool noticeNewPuzzle = false;
  int tutorialMenu4 = 0;
  int countryNum = 0;

  void Start() override;
  std::string CheckContent() const override;

  void RefreshStoryInfo();
  void NoticeCheck();
  void StoryTextRefresh();

  // The story's picture, "Story/Story_" and its number.
  std::string StorySprite() const { return "Story/Story_" + std::to_string(_storyIndex); }

 private:
  static void Reflect(TypeBuilder<CStoryInfo>& t);
  void RefreshLocked();
  void RefreshUnlocked();
};

}  // namespace grumo
