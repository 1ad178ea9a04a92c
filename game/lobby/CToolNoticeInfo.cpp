/*
 * Writes one of three notices in the current language and remembers which, so that a language
 * change can write the same one again. The public methods differ only in the text they hand to
 * Show.
 */
#include "game/lobby/CToolNoticeInfo.h"

#include "engine/content/RefTraits.h"
#include "game/presentation/Language.h"

namespace grumo {

ENG_REGISTER(CToolNoticeInfo)

void CToolNoticeInfo::Reflect(TypeBuilder<CToolNoticeInfo>& t) {
  using M = CToolNoticeInfo;
  t.field("_toolNotice", &M::_toolNotice)
      .field("_noticeToolBoxes", &M::_noticeToolBoxes)
      .field("_noticeNewTools", &M::_noticeNewTools)
      .field("_noticeToolUpgrades", &M::_noticeToolUpgrades)
      .field("countryNum", &M::countryNum)
      .op("NoticeToolBox", &M::NoticeToolBox)
      .op("NoticeNewTool", &M::NoticeNewTool)
      .op("NoticeToolUpgrade", &M::NoticeToolUpgrade)
      .op(kLanguageChanged, &M::Reshow);
}

void CToolNoticeInfo::Reshow() {
  // Before the first notice there is nothing to repeat, and the label keeps its text.
  if (shown_) Show(*shown_);
}

void CToolNoticeInfo::Show(const LocText& texts) {
  // Keeps a pointer, not a copy, so the argument must be a member of this component and not a
  // temporary.
  shown_ = &texts;
  countryNum = CurrentLanguage();
  if (Text* t = _toolNotice.get()) t->SetText(texts.Get(countryNum));
}

void CToolNoticeInfo::NoticeToolBox() { Show(_noticeToolBoxes); }
void CToolNoticeInfo::NoticeNewTool() { Show(_noticeNewTools); }
void CToolNoticeInfo::NoticeToolUpgrade() { Show(_noticeToolUpgrades); }

}  // namespace grumo
