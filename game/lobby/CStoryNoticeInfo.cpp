/*
 * Puts one of two messages into the notice badge, in the language current at the moment of the
 * call. CStoryInfo::NoticeCheck picks the message and then opens the window itself; nothing here
 * shows or hides the badge.
 */
#include "game/lobby/CStoryNoticeInfo.h"

#include "engine/content/RefTraits.h"
#include "game/presentation/Language.h"

namespace grumo {

ENG_REGISTER(CStoryNoticeInfo)

void CStoryNoticeInfo::Reflect(TypeBuilder<CStoryNoticeInfo>& t) {
  using M = CStoryNoticeInfo;
  t.field("_storyNotice", &M::_storyNotice)
      .field("_noticeNewStorys", &M::_noticeNewStorys)
      .field("_noticeNewPuzzles", &M::_noticeNewPuzzles)
      .field("countryNum", &M::countryNum)
      .op("NoticeNewStory", &M::NoticeNewStory)
      .op("NoticeNewPuzzle", &M::NoticeNewPuzzle);
}

// countryNum records the language of the last message shown.
void CStoryNoticeInfo::Show(const LocText& texts) {
  countryNum = CurrentLanguage();
  if (Text* t = _storyNotice.get()) t->SetText(texts.Get(countryNum));
}

void CStoryNoticeInfo::NoticeNewStory() { Show(_noticeNewStorys); }
void CStoryNoticeInfo::NoticeNewPuzzle() { Show(_noticeNewPuzzles); }

}  // namespace grumo
