#include "game/world/CAutoLid.h"

#include "engine/content/RefTraits.h"
#include "game/presentation/CGameSoundManager.h"

namespace grumo {

ENG_REGISTER(CAutoLid)

void CAutoLid::Reflect(TypeBuilder<CAutoLid>& t) {
  t.field("_animator", &CAutoLid::_animator).field("_open", &CAutoLid::_open).op("LidUpDown", &CAutoLid::LidUpDown);
}

void CAutoLid::Start() {
  // A lid placed open shows open from the first frame, without a sound.
  if (_open)
    if (Animator* a = _animator.get()) a->Play("Opened");
}

void CAutoLid::LidUpDown() {
  if (CGameSoundManager* sound = CGameSoundManager::Instance()) sound->ObjectDestroy("elevator");
  if (Animator* a = _animator.get()) a->SetTrigger(_open ? "Up" : "Down");
}

}  // namespace grumo
