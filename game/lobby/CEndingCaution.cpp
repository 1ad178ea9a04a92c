/*
 * Fills the caution label through ShowNoticeText at Start and again on a language change, with
 * countryNum keeping the number returned by the latest write.
 */
#include "game/lobby/CEndingCaution.h"

#include "engine/content/RefTraits.h"
#include "game/presentation/Language.h"
#include "game/presentation/NoticeText.h"

namespace grumo {

ENG_REGISTER(CEndingCaution)

void CEndingCaution::Reflect(TypeBuilder<CEndingCaution>& t) {
  // The refresh is offered under its own name and as the language-change operation, so both routes
  // rewrite the whole text.
  t.field("_cautionStrings", &CEndingCaution::_cautionStrings)
      .field("_cautionText", &CEndingCaution::_cautionText)
      .field("countryNum", &CEndingCaution::countryNum)
      .op("EndingCautionTextRefresh", &CEndingCaution::EndingCautionTextRefresh)
      .op(kLanguageChanged, &CEndingCaution::EndingCautionTextRefresh);
}

void CEndingCaution::Start() { EndingCautionTextRefresh(); }

void CEndingCaution::EndingCautionTextRefresh() { countryNum = ShowNoticeText(_cautionStrings, _cautionText); }

}  // namespace grumo
