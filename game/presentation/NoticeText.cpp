/*
 * Shows a two-language text in a label, converting only the entry it uses.
 */
#include "game/presentation/NoticeText.h"

#include "game/lobby/LobbyFormat.h"
#include "game/presentation/Language.h"

namespace grumo {

int ShowNoticeText(eng::LocText& texts, const eng::Handle<eng::Text>& label) {
  int countryNum = CurrentLanguage();
  // Any value but 0 selects entry 1.
  std::string& entry = texts.texts[countryNum == 0 ? 0 : 1];
  entry = ReplaceLineBreakEscapes(entry);
  if (eng::Text* t = label.get()) t->SetText(entry);
  return countryNum;
}

}  // namespace grumo
