/*
 * Fills a tutorial panel with its title and description in the current language and closes it when
 * a touch on it ends. Start prepares the descriptions and then runs the same refresh that a
 * language change triggers. Closing hides the object and stores the finished state under this
 * tutorial's own index.
 */
#include "game/stage/CTutorialThrow.h"

#include "engine/content/RefTraits.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/data/SaveKeys.h"
#include "game/presentation/CLocalizedText.h"
#include "game/presentation/Language.h"

namespace grumo {

ENG_REGISTER(CTutorialThrow)

void CTutorialThrow::Reflect(TypeBuilder<CTutorialThrow>& t) {
  t.field("_tutorialTitles", &CTutorialThrow::_tutorialTitles)
      .field("_tutorialDescs", &CTutorialThrow::_tutorialDescs)
      .field("_tutorialTitle", &CTutorialThrow::_tutorialTitle)
      .field("_tutorialDesc", &CTutorialThrow::_tutorialDesc)
      .field("tutorialIndex", &CTutorialThrow::tutorialIndex)
      .field("countryNum", &CTutorialThrow::countryNum)
      .op("TutorialEnd", &CTutorialThrow::TutorialEnd)
      .op("TutorialThrowTextRefresh", &CTutorialThrow::TutorialThrowTextRefresh)
      .op(kLanguageChanged, &CTutorialThrow::TutorialThrowTextRefresh);
}

void CTutorialThrow::Start() {
  // The line breaks are worked into the stored texts themselves, ahead of the first refresh, so a
  // later language switch can show any of them as they are.
  for (std::string& d : _tutorialDescs.texts) d = WithLineBreaks(d);
  TutorialThrowTextRefresh();
}

void CTutorialThrow::TutorialThrowTextRefresh() {
  countryNum = CurrentLanguage();
  if (Text* t = _tutorialTitle.get()) t->SetText(_tutorialTitles.Get(countryNum));
  if (Text* t = _tutorialDesc.get()) t->SetText(_tutorialDescs.Get(countryNum));
}

// Only the release closes the panel; the press that starts it does nothing.
void CTutorialThrow::OnPointerUp(const PointerEvent&) { TutorialEnd(); }

void CTutorialThrow::TutorialEnd() {
  gameObject()->SetActive(false);
  PlayerPrefs::SetInt(ItemKey(keys::kTutorialMenu, tutorialIndex), 2);
}

}  // namespace grumo
