#include "game/presentation/CLocalizedText.h"

#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"

namespace grumo {

ENG_REGISTER(CLocalizedText)

void CLocalizedText::Reflect(TypeBuilder<CLocalizedText>& t) {
  t.field("_texts", &CLocalizedText::_texts).op("Refresh", &CLocalizedText::Refresh);
}

std::string WithLineBreaks(std::string s) {
  for (size_t at = s.find("\\n"); at != std::string::npos; at = s.find("\\n", at + 1)) s.replace(at, 2, "\n");
  return s;
}

void CLocalizedText::Refresh() {
  if (auto* text = gameObject()->GetComponent<Text>())
    text->SetText(WithLineBreaks(_texts.Get(PlayerPrefs::GetInt("gdCountry"))));
}

}  // namespace grumo
