/*
 * Plays a click and then shows or hides the option window. The sound comes from the shared stage
 * sound manager, button 1 for opening and button 2 for closing. Sound and window are checked
 * separately, so a missing one does not hold back the other.
 */
#include "game/presentation/CIngameOption.h"

#include "engine/content/RefTraits.h"
#include "game/presentation/CGameSoundManager.h"

namespace grumo {

ENG_REGISTER(CIngameOption)

void CIngameOption::Reflect(TypeBuilder<CIngameOption>& t) {
  t.field("_optionWindow", &CIngameOption::_optionWindow)
      .op("OpenInGameOptionWindow", &CIngameOption::OpenInGameOptionWindow)
      .op("CloseInGameOptionWindow", &CIngameOption::CloseInGameOptionWindow);
}

void CIngameOption::OpenInGameOptionWindow() {
  if (CGameSoundManager* s = CGameSoundManager::Instance()) s->ButtonSound1();
  if (GameObject* w = _optionWindow.get()) w->SetActive(true);
}

void CIngameOption::CloseInGameOptionWindow() {
  if (CGameSoundManager* s = CGameSoundManager::Instance()) s->ButtonSound2();
  if (GameObject* w = _optionWindow.get()) w->SetActive(false);
}

}  // namespace grumo
