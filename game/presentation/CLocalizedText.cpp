#include "game/presentation/CLocalizedText.h"

#include "engine/content/RefTraits.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"

namespace grumo {

ENG_REGISTER(CLocalizedText)

void CLocalizedText::Reflect(TypeBuilder<CLocalizedText>& t) {
  t.field("_texts", &CLocalizedText::_texts)
      .field("_label", &CLocalizedText::_label)
      .field("countryNum", &CLocalizedText::countryNum)
      .op("RefreshText", &CLocalizedText::RefreshText);
}

void CLocalizedText::Start() { RefreshText(); }

void CLocalizedText::RefreshText() {
  countryNum = PlayerPrefs::GetInt("gdCountry");
  Text* label = _label.get() ? _label.get() : gameObject()->GetComponent<Text>();
  if (!label) return;
  std::string s = _texts.Get(countryNum);
  for (size_t at = s.find("\\n"); at != std::string::npos; at = s.find("\\n", at + 1)) s.replace(at, 2, "\n");
  label->SetText(std::move(s));
}

}  // namespace grumo
