/*
 * Draws the two story texts in the current language, first from Start and later through the
 * operations registered in Reflect, which both lead to the same refresh.
 */
#include "game/presentation/CTutorialMenu4.h"

#include "engine/content/RefTraits.h"
#include "game/presentation/CLocalizedText.h"
#include "game/presentation/Language.h"

namespace grumo {

ENG_REGISTER(CTutorialMenu4)

void CTutorialMenu4::Reflect(TypeBuilder<CTutorialMenu4>& t) {
  t.field("_textStoryDesc1s", &CTutorialMenu4::_textStoryDesc1s)
      .field("_textStoryDesc1", &CTutorialMenu4::_textStoryDesc1)
      .field("_textStoryDesc2s", &CTutorialMenu4::_textStoryDesc2s)
      .field("_textStoryDesc2", &CTutorialMenu4::_textStoryDesc2)
      .field("countryNum", &CTutorialMenu4::countryNum)
      .op("TutorialMenu4TextRefresh", &CTutorialMenu4::TutorialMenu4TextRefresh)
      .op(kLanguageChanged, &CTutorialMenu4::TutorialMenu4TextRefresh);
}

// The texts are used as stored, without a line-break pass before the first draw.
void CTutorialMenu4::Start() { TutorialMenu4TextRefresh(); }

void CTutorialMenu4::TutorialMenu4TextRefresh() {
  countryNum = CurrentLanguage();
  // A label that does not resolve is passed over, so a page with only one of them still works.
  if (Text* t = _textStoryDesc1.get()) t->SetText(_textStoryDesc1s.Get(countryNum));
  if (Text* t = _textStoryDesc2.get()) t->SetText(_textStoryDesc2s.Get(countryNum));
}

}  // namespace grumo
