/*
 * Polls the back key each frame and acts on the lobby's window list, with a timer limiting how
 * often it can act.
 */
#include "game/lobby/CEscapeKey.h"

#include "engine/platform/Input.h"
#include "engine/platform/SystemInfo.h"
#include "game/lobby/CMenuSelectManager.h"

namespace grumo {

ENG_REGISTER(CEscapeKey)

void CEscapeKey::Reflect(TypeBuilder<CEscapeKey>& t) {
  t.field("timer", &CEscapeKey::timer)
      .field("waitingTime", &CEscapeKey::waitingTime)
      .op("EscapeKeyTouch", &CEscapeKey::EscapeKeyTouch)
      .op("ApplicationQuit", &CEscapeKey::ApplicationQuit);
}

void CEscapeKey::Update(float dt) {
  timer += dt;
  // A held key counts too, so keeping it down closes one window after another, with more than
  // waitingTime between steps.
  bool back = Input::KeyDown(Key::Back) || Input::KeyHeld(Key::Back);
  if (SystemInfo::handheld() && timer > waitingTime && back) {
    EscapeKeyTouch();
    timer = 0;
  }
}

void CEscapeKey::EscapeKeyTouch() {
  CMenuSelectManager* menu = CMenuSelectManager::Instance();
  if (!menu) return;
  // The last name in the list is the window closed; back() needs the empty case handled first.
  if (menu->openWindowName.empty()) menu->OpenWindow("appQuit");
  else menu->CloseWindow(menu->openWindowName.back());
}

// The store commits as the engine shuts down, so nothing is lost on the way out.
void CEscapeKey::ApplicationQuit() { gameObject()->engine().Quit(); }

}  // namespace grumo
