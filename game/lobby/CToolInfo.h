#pragma once
#include <string>
#include <vector>

#include "engine/content/AssetTypes.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace grumo {

using namespace eng;

// One tool of the tool list. An open tool shows its level, the pieces
// gathered towards the next one and its upgrade button; the next locked tool
// shows its spanner gauge (tool 16: the other tools' levels) and its unlock
// button; later tools show nothing. All sixteen sit on the tool window object.
class CToolInfo : public Component {
  ENG_COMPONENT(CToolInfo)
 public:
  int _toolIndex = 1;
  LocText _toolTitles, _toolDescs;
  // Pieces to go from level L to L + 1 at L - 1; the top level is its length + 1.
  std::vector<int> _requireToolPieceCount;
  int toolLevel = 1;
  int currentToolPieceCount = 0;
  int _openSpannerCount = 0;

  Handle<GameObject> _unlockFrame;
  Handle<Text> _toolTitleText;
  Handle<Image> _toolPieceGauge;
  Handle<Text> _pieceCountText;
  Handle<GameObject> _toolLevelUpButton, _toolLevelUpButtonGray, _toolLevelUpButtonMax;

  Handle<GameObject> _lockFrame;
  Handle<Text> _maxSpannerCountText;
  Handle<Image> _spannerGauge;
  Handle<Text> _spannerGaugeText;
  Handle<GameObject> _unlockButton, _unlockButtonGray;

  bool noticeNewTool = false;
  bool noticeToolUpgrade = false;
  int tutorialMenu3 = 0;

  // Every tool's top level as the ad rewards and the last tool's unlock see it.
  static constexpr int kTopLevel = 10;

  void Start() override;
  std::string CheckContent() const override;

  void RefreshToolInfo();
  void NoticeCheck();
  // The title text in the current language ("LV3 Stone").
  void RefreshTitle();

  int TopLevel() const { return static_cast<int>(_requireToolPieceCount.size()) + 1; }
  // The saved level, read within 1 .. the top level.
  int SavedLevel() const;
  // Pieces needed to leave `level`, or 0 at the top.
  int RequirementAt(int level) const;

 private:
  static void Reflect(TypeBuilder<CToolInfo>& t);
  void RefreshOpen();
  void RefreshNext();
};

}  // namespace grumo
