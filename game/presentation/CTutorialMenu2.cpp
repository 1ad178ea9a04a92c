/*
 * Draws the two cooking texts in the current language, once at start and again on each
 * language-changed message. Only the second text goes through line-break conversion.
 */
#include "game/presentation/CTutorialMenu2.h"

#include "engine/content/RefTraits.h"
#include "game/presentation/CLocalizedText.h"
#include "game/presentation/Language.h"

namespace grumo {

ENG_REGISTER(CTutorialMenu2)

void CTutorialMenu2::Reflect(TypeBuilder<CTutorialMenu2>& t) {
  t.field("_textCookDesc1s", &CTutorialMenu2::_textCookDesc1s)
      .field("_textCookDesc1", &CTutorialMenu2::_textCookDesc1)
      .field("_textCookDesc2s", &CTutorialMenu2::_textCookDesc2s)
      .field("_textCookDesc2", &CTutorialMenu2::_textCookDesc2)
      .field("countryNum", &CTutorialMenu2::countryNum)
      .op("TutorialMenu2TextRefresh", &CTutorialMenu2::TutorialMenu2TextRefresh)
      .op(kLanguageChanged, &CTutorialMenu2::TutorialMenu2TextRefresh);
}

void CTutorialMenu2::Start() {
  // Done once for all languages and ahead of the first draw, since the refresh shows the stored
  // entries as they are.
  for (std::string& s : _textCookDesc2s.texts) s = WithLineBreaks(s);
  TutorialMenu2TextRefresh();
}

void CTutorialMenu2::TutorialMenu2TextRefresh() {
  countryNum = CurrentLanguage();
  // The two labels are independent: if one is gone, the other is still updated.
  if (Text* t = _textCookDesc1.get()) t->SetText(_textCookDesc1s.Get(countryNum));
  if (Text* t = _textCookDesc2.get()) t->SetText(_textCookDesc2s.Get(countryNum));
}

}  // namespace grumo
