/*
 * Draws the two tool texts in the current language, at start and whenever one of the two
 * operations bound to the refresh is invoked.
 */
#include "game/presentation/CTutorialMenu3.h"

#include "engine/content/RefTraits.h"
#include "game/presentation/CLocalizedText.h"
#include "game/presentation/Language.h"

namespace grumo {

ENG_REGISTER(CTutorialMenu3)

void CTutorialMenu3::Reflect(TypeBuilder<CTutorialMenu3>& t) {
  t.field("_textToolDesc1s", &CTutorialMenu3::_textToolDesc1s)
      .field("_textToolDesc1", &CTutorialMenu3::_textToolDesc1)
      .field("_textToolDesc2s", &CTutorialMenu3::_textToolDesc2s)
      .field("_textToolDesc2", &CTutorialMenu3::_textToolDesc2)
      .field("countryNum", &CTutorialMenu3::countryNum)
      .op("TutorialMenu3TextRefresh", &CTutorialMenu3::TutorialMenu3TextRefresh)
      .op(kLanguageChanged, &CTutorialMenu3::TutorialMenu3TextRefresh);
}

// No line-break conversion happens here, so the texts reach the labels just as they are stored.
void CTutorialMenu3::Start() { TutorialMenu3TextRefresh(); }

void CTutorialMenu3::TutorialMenu3TextRefresh() {
  // Read anew each time, which lets the same method serve the first draw and a language switch.
  countryNum = CurrentLanguage();
  if (Text* t = _textToolDesc1.get()) t->SetText(_textToolDesc1s.Get(countryNum));
  if (Text* t = _textToolDesc2.get()) t->SetText(_textToolDesc2s.Get(countryNum));
}

}  // namespace grumo
