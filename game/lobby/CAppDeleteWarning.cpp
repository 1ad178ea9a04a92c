#include "game/lobby/CAppDeleteWarning.h"

#include "engine/content/RefTraits.h"
#include "game/presentation/NoticeText.h"

namespace grumo {

ENG_REGISTER(CAppDeleteWarning)

void CAppDeleteWarning::Reflect(TypeBuilder<CAppDeleteWarning>& t) {
  t.field("_appDeleteWarningDescs", &CAppDeleteWarning::_appDeleteWarningDescs)
      .field("_appDeleteWarningText", &CAppDeleteWarning::_appDeleteWarningText)
      .field("countryNum", &CAppDeleteWarning::countryNum);
}

// Only here: the warning keeps its language until the lobby is entered again.
void CAppDeleteWarning::Start() { countryNum = ShowNoticeText(_appDeleteWarningDescs, _appDeleteWarningText); }

}  // namespace grumo
