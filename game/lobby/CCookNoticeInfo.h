#pragma once
#include "engine/content/AssetTypes.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace grumo {

using namespace eng;

// The cook notice badge's words: a recipe can be unlocked, or cooked.
class CCookNoticeInfo : public Component {
  ENG_COMPONENT(CCookNoticeInfo)
 public:
  Handle<Text> _cookNotice;
  LocText _noticeNewCooks, _noticeMakeCooks;
  int countryNum = 0;

  void NoticeNewCook();
  void NoticeMakeCook();

 private:
  static void Reflect(TypeBuilder<CCookNoticeInfo>& t);
  void Show(const LocText& texts);
  // The words shown last, written again in a newly chosen language.
  void Reshow();
  const LocText* shown_ = nullptr;
};

}  // namespace grumo
