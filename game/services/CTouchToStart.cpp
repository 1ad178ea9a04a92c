/*
 * Reads the sound setting once in Start and leaves for the lobby on a press, with a click if the
 * setting is 1.
 */
#include "game/services/CTouchToStart.h"

#include "engine/platform/PlayerPrefs.h"
#include "game/data/SaveKeys.h"

namespace grumo {

ENG_REGISTER(CTouchToStart)

void CTouchToStart::Reflect(TypeBuilder<CTouchToStart>& t) {
  t.field("sound", &CTouchToStart::sound).field("soundOnOff", &CTouchToStart::soundOnOff);
}

void CTouchToStart::Start() { soundOnOff = PlayerPrefs::GetInt(keys::kSound); }

void CTouchToStart::OnPointerDown(const PointerEvent&) {
  // Tests the copy taken in Start, so a setting saved later is not noticed here.
  if (soundOnOff == 1)
    if (AudioSource* s = sound.get()) s->Play();
  gameObject()->engine().LoadScene("Lobby");
}

}  // namespace grumo
