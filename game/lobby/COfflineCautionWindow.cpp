/*
 * Writes the offline notice into its text when the component starts, and again each time the
 * refresh op is sent. ShowNoticeText does the writing, and the number it returns is kept in
 * countryNum.
 */
#include "game/lobby/COfflineCautionWindow.h"

#include "engine/content/RefTraits.h"
#include "game/presentation/Language.h"
#include "game/presentation/NoticeText.h"

namespace grumo {

ENG_REGISTER(COfflineCautionWindow)

void COfflineCautionWindow::Reflect(TypeBuilder<COfflineCautionWindow>& t) {
  // The language-changed message is bound to the same method as the named op, so switching the
  // language rewrites the notice.
  t.field("_offlineCautionDescs", &COfflineCautionWindow::_offlineCautionDescs)
      .field("_offlineCautionText", &COfflineCautionWindow::_offlineCautionText)
      .field("countryNum", &COfflineCautionWindow::countryNum)
      .op("OfflineCautionTextRefresh", &COfflineCautionWindow::OfflineCautionTextRefresh)
      .op(kLanguageChanged, &COfflineCautionWindow::OfflineCautionTextRefresh);
}

void COfflineCautionWindow::Start() { OfflineCautionTextRefresh(); }

void COfflineCautionWindow::OfflineCautionTextRefresh() {
  countryNum = ShowNoticeText(_offlineCautionDescs, _offlineCautionText);
}

}  // namespace grumo
