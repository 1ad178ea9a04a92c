#pragma once
#include "engine/content/AssetTypes.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace grumo {

using namespace eng;

// The tool notice badge's words: a box can be opened, a tool unlocked, or a
// tool upgraded.
class CToolNoticeInfo : public Component {
  ENG_COMPONENT(CToolNoticeInfo)
 public:
  Handle<Text> _toolNotice;
  LocText _noticeToolBoxes, _noticeNewTools, _noticeToolUpgrades;
  int countryNum = 0;

  void NoticeToolBox();
  void NoticeNewTool();
  void NoticeToolUpgrade();

 private:
  static void Reflect(TypeBuilder<CToolNoticeInfo>& t);
  void Show(const LocText& texts);
  // The words shown last, written again in a newly chosen language.
  void Reshow();
  const LocText* shown_ = nullptr;
};

}  // namespace grumo
