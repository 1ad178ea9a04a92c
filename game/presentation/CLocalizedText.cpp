#include "game/presentation/CLocalizedText.h"

#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/lobby/LobbyFormat.h"

namespace grumo {

ENG_REGISTER(CLocalizedText)

void CLocalizedText::Reflect(TypeBuilder<CLocalizedText>& t) {
  t.field("_texts", &CLocalizedText::_texts)
      .field("countryNum", &CLocalizedText::countryNum)
      .op("LocalizedTextRefresh", &CLocalizedText::LocalizedTextRefresh);
}

void CLocalizedText::Start() { LocalizedTextRefresh(); }

void CLocalizedText::Update(float) {
  if (PlayerPrefs::GetInt("gdCountry") != countryNum) LocalizedTextRefresh();
}

void CLocalizedText::LocalizedTextRefresh() {
  countryNum = PlayerPrefs::GetInt("gdCountry");
  if (auto* t = gameObject()->GetComponent<Text>()) t->SetText(ReplaceLineBreakEscapes(_texts.Get(countryNum)));
}

}  // namespace grumo
