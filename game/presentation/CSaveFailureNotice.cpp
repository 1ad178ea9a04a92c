/*
 * Checks the preference store every frame and, once enough commits in a row have failed, puts up a
 * panel with a message in the stored language. After that told_ ends the checks.
 */
#include "game/presentation/CSaveFailureNotice.h"

#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/data/SaveKeys.h"

namespace grumo {

ENG_REGISTER(CSaveFailureNotice)

void CSaveFailureNotice::Reflect(TypeBuilder<CSaveFailureNotice>& t) {
  t.field("_noticeTemplate", &CSaveFailureNotice::_noticeTemplate)
      .field("_failuresBeforeNotice", &CSaveFailureNotice::_failuresBeforeNotice)
      .field("_failedText", &CSaveFailureNotice::_failedText);
}

void CSaveFailureNotice::Update(float) {
  if (told_ || PlayerPrefs::Store().failedCommitsInARow() < _failuresBeforeNotice) return;
  // Set before the panel is made, so a template that yields nothing is not tried again each frame.
  told_ = true;
  Log::Info("Progress cannot be saved; the player is told and the store keeps retrying");
  GameObject* panel = Instantiate(_noticeTemplate.tpl.get());
  if (!panel) return;
  // Without this path or a Text on it, the panel still appears, with the template's own wording.
  if (Transform* m = panel->transform().Find("Window/Message"))
    if (Text* label = m->gameObject()->GetComponent<Text>())
      label->SetText(_failedText.Get(PlayerPrefs::GetInt(keys::kCountry)));
}

}  // namespace grumo
