/*
 * Picks the text for the current language, converts its written line breaks and puts it on the
 * object's Text. Start and the kLanguageChanged operation both run the same Refresh.
 */
#include "game/presentation/CLocalizedText.h"

#include "engine/ui/Text.h"
#include "game/presentation/Language.h"

namespace grumo {

ENG_REGISTER(CLocalizedText)

void CLocalizedText::Reflect(TypeBuilder<CLocalizedText>& t) {
  t.field("_texts", &CLocalizedText::_texts)
      .field("countryNum", &CLocalizedText::countryNum)
      .op("Refresh", &CLocalizedText::Refresh)
      .op(kLanguageChanged, &CLocalizedText::Refresh);
}

std::string WithLineBreaks(std::string s) {
  // The four characters a, backslash, n, b become three; the search resumes just after the
  // inserted break.
  for (size_t at = s.find("\\n"); at != std::string::npos; at = s.find("\\n", at + 1)) s.replace(at, 2, "\n");
  return s;
}

void CLocalizedText::Refresh() {
  countryNum = CurrentLanguage();
  if (auto* text = gameObject()->GetComponent<Text>()) text->SetText(WithLineBreaks(_texts.Get(countryNum)));
}

}  // namespace grumo
