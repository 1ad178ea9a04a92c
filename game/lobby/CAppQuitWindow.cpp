/*
 * Writes the quit question through ShowNoticeText at Start and again on a language change, and
 * keeps the number that call returns in countryNum.
 */
#include "game/lobby/CAppQuitWindow.h"

#include "engine/content/RefTraits.h"
#include "game/presentation/Language.h"
#include "game/presentation/NoticeText.h"

namespace grumo {

ENG_REGISTER(CAppQuitWindow)

void CAppQuitWindow::Reflect(TypeBuilder<CAppQuitWindow>& t) {
  // Both operations lead to the same method, because a language change needs the same full rewrite
  // as a direct request.
  t.field("_appQuitDescs", &CAppQuitWindow::_appQuitDescs)
      .field("_appQuitText", &CAppQuitWindow::_appQuitText)
      .field("countryNum", &CAppQuitWindow::countryNum)
      .op("AppQuitTextRefresh", &CAppQuitWindow::AppQuitTextRefresh)
      .op(kLanguageChanged, &CAppQuitWindow::AppQuitTextRefresh);
}

void CAppQuitWindow::Start() { AppQuitTextRefresh(); }

void CAppQuitWindow::AppQuitTextRefresh() { countryNum = ShowNoticeText(_appQuitDescs, _appQuitText); }

}  // namespace grumo
