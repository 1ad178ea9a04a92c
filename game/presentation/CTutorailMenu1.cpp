/*
 * Fills the five labels of a tutorial page with the texts of the current language. Start prepares
 * the first greeting and draws once; later draws come through the two operations registered in
 * Reflect, one of them the language-changed message.
 */
#include "game/presentation/CTutorailMenu1.h"

#include "engine/content/RefTraits.h"
#include "game/presentation/CLocalizedText.h"
#include "game/presentation/Language.h"

namespace grumo {

ENG_REGISTER(CTutorailMenu1)

void CTutorailMenu1::Reflect(TypeBuilder<CTutorailMenu1>& t) {
  t.field("_textHello1s", &CTutorailMenu1::_textHello1s)
      .field("_textHello1", &CTutorailMenu1::_textHello1)
      .field("_textHello2s", &CTutorailMenu1::_textHello2s)
      .field("_textHello2", &CTutorailMenu1::_textHello2)
      .field("_textTripDesc1s", &CTutorailMenu1::_textTripDesc1s)
      .field("_textTripDesc1", &CTutorailMenu1::_textTripDesc1)
      .field("_textTripDesc2s", &CTutorailMenu1::_textTripDesc2s)
      .field("_textTripDesc2", &CTutorailMenu1::_textTripDesc2)
      .field("_textTripDesc3s", &CTutorailMenu1::_textTripDesc3s)
      .field("_textTripDesc3", &CTutorailMenu1::_textTripDesc3)
      .field("countryNum", &CTutorailMenu1::countryNum)
      .op("TutorialMenu1TextRefresh", &CTutorailMenu1::TutorialMenu1TextRefresh)
      .op(kLanguageChanged, &CTutorailMenu1::TutorialMenu1TextRefresh);
}

void CTutorailMenu1::Start() {
  // Converts the entries of all languages before the first draw, because a refresh after a
  // language switch reads the stored texts and converts nothing itself.
  for (std::string& s : _textHello1s.texts) s = WithLineBreaks(s);
  TutorialMenu1TextRefresh();
}

void CTutorailMenu1::TutorialMenu1TextRefresh() {
  // Overwritten on each refresh, so a value loaded through the "countryNum" field does not choose
  // the language.
  countryNum = CurrentLanguage();
  // A label that no longer resolves is skipped and the others are still filled.
  if (Text* t = _textHello1.get()) t->SetText(_textHello1s.Get(countryNum));
  if (Text* t = _textHello2.get()) t->SetText(_textHello2s.Get(countryNum));
  if (Text* t = _textTripDesc1.get()) t->SetText(_textTripDesc1s.Get(countryNum));
  if (Text* t = _textTripDesc2.get()) t->SetText(_textTripDesc2s.Get(countryNum));
  if (Text* t = _textTripDesc3.get()) t->SetText(_textTripDesc3s.Get(countryNum));
}

}  // namespace grumo
