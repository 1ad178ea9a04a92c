#pragma once
#include "engine/content/AssetTypes.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace grumo {

using namespace eng;

// The story notice badge's words: a story can be unlocked, or a piece put.
class CStoryNoticeInfo : public Component {
  ENG_COMPONENT(CStoryNoticeInfo)
 public:
  Handle<Text> _storyNotice;
  LocText _noticeNewStorys, _noticeNewPuzzles;
  int countryNum = 0;

  void NoticeNewStory();
  void NoticeNewPuzzle();

 private:
  static void Reflect(TypeBuilder<CStoryNoticeInfo>& t);
  void Show(const LocText& texts);
};

}  // namespace grumo
