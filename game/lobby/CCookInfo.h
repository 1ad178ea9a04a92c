#pragma once
#include <string>

#include "engine/content/AssetTypes.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace grumo {

using namespace eng;

// One recipe of the cook window: locked with its chapter's progress and an
// unlock button, or open with the three materials it uses (held / needed) and
// its cook button. All seven sit on the cook window object.
class CCookInfo : public Component {
  ENG_COMPONENT(CCookInfo)
 public:
  int _cookIndex = 1;
  int _mtrlIndex1 = 1, _mtrlIndex2 = 2, _mtrlIndex3 = 3;
  int _requireMtrlCount1 = 1, _requireMtrlCount2 = 1, _requireMtrlCount3 = 1;
  int _increseExp = 0;

  Handle<GameObject> _unlockFrame, _lockFrame;
  Handle<Image> _stageGauge;
  Handle<Text> _stageGaugeText;
  int lastStage = 0;
  Handle<GameObject> _unlockButton, _unlockButtonGray;

  Handle<Text> _countText1, _countText2, _countText3;
  int currentMtrlCount1 = 0, currentMtrlCount2 = 0, currentMtrlCount3 = 0;
  Handle<GameObject> _cookTryButton, _cookTryButtonGray;

  LocText _cookDescTitles, _cookDescTexts;
  bool noticeMakeCook = false;
  bool noticeNewCook = false;
  int tutorialMenu2 = 0, tutorialMenu3 = 0;

  // Count text colours: short of the requirement, and enough.
  static constexpr Color kShortColor{0.85f, 0.16f, 0.16f, 1};
  static constexpr Color kEnoughColor{0, 0, 0, 1};

  void Start() override;
  std::string CheckContent() const override;

  void RefreshCookInfo();
  void NoticeCheck();

  // The recipe's picture, "Cook/Cook_" and its number.
  std::string DishSprite() const { return "Cook/Cook_" + std::to_string(_cookIndex); }

 private:
  static void Reflect(TypeBuilder<CCookInfo>& t);
  void RefreshLocked(int k);
  void RefreshOpen();
};

}  // namespace grumo
