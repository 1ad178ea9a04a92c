/*
 * Looks up the current language once, in Start, and writes the matching hint into the label;
 * without a label only countryNum is set.
 */
#include "game/stage/CToolNoticeFailWindow.h"

#include "engine/content/RefTraits.h"
#include "engine/ui/Text.h"
#include "game/presentation/Language.h"

namespace grumo {

ENG_REGISTER(CToolNoticeFailWindow)

void CToolNoticeFailWindow::Reflect(TypeBuilder<CToolNoticeFailWindow>& t) {
  t.field("_toolNotice", &CToolNoticeFailWindow::_toolNotice)
      .field("_noticeToolBoxes", &CToolNoticeFailWindow::_noticeToolBoxes)
      .field("countryNum", &CToolNoticeFailWindow::countryNum);
}

void CToolNoticeFailWindow::Start() {
  countryNum = CurrentLanguage();
  if (Text* t = _toolNotice.get()) t->SetText(_noticeToolBoxes.Get(countryNum));
}

}  // namespace grumo
