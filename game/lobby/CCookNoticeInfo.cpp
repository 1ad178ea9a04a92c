/*
 * Puts one of two notices on the badge in the current language and remembers which one, so that a
 * language change can write the same notice again.
 */
#include "game/lobby/CCookNoticeInfo.h"

#include "engine/content/RefTraits.h"
#include "game/presentation/Language.h"

namespace grumo {

ENG_REGISTER(CCookNoticeInfo)

void CCookNoticeInfo::Reflect(TypeBuilder<CCookNoticeInfo>& t) {
  using M = CCookNoticeInfo;
  t.field("_cookNotice", &M::_cookNotice)
      .field("_noticeNewCooks", &M::_noticeNewCooks)
      .field("_noticeMakeCooks", &M::_noticeMakeCooks)
      .field("countryNum", &M::countryNum)
      .op("NoticeNewCook", &M::NoticeNewCook)
      .op("NoticeMakeCook", &M::NoticeMakeCook)
      .op(kLanguageChanged, &M::Reshow);
}

void CCookNoticeInfo::Reshow() {
  // Nothing has been shown before the first notice, so a language change then leaves the label
  // alone.
  if (shown_) Show(*shown_);
}

void CCookNoticeInfo::Show(const LocText& texts) {
  // Keeps a pointer, not a copy; it stays valid because both callers pass members of this object.
  shown_ = &texts;
  countryNum = CurrentLanguage();
  if (Text* t = _cookNotice.get()) t->SetText(texts.Get(countryNum));
}

void CCookNoticeInfo::NoticeNewCook() { Show(_noticeNewCooks); }
void CCookNoticeInfo::NoticeMakeCook() { Show(_noticeMakeCooks); }

}  // namespace grumo
