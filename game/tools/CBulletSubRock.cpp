/*
 * Lets a rock piece sound from its own audio source on contact and burst into chips on removal.
 */
#include "game/tools/CBulletSubRock.h"

#include "engine/content/RefTraits.h"
#include "engine/core/Random.h"
#include "game/presentation/CGameSoundManager.h"
#include "game/tools/PieceBurst.h"

namespace grumo {

ENG_REGISTER(CBulletSubRock)

void CBulletSubRock::Reflect(TypeBuilder<CBulletSubRock>& t) {
  t.field("stoneBoom", &CBulletSubRock::stoneBoom)
      .field("_rockPieces", &CBulletSubRock::_rockPieces)
      .op("BulletDestroyEffect", &CBulletSubRock::BulletDestroyEffect);
}

std::string CBulletSubRock::CheckContent() const {
  return _rockPieces.empty() ? "_rockPieces needs at least one debris template" : "";
}

void CBulletSubRock::OnCollisionEnter2D(const Collision2D&) {
  auto* sound = CGameSoundManager::Instance();
  // Playing the source directly goes around the sound manager's methods, so the manager's setting
  // is read here. Without a manager the piece stays silent.
  if (sound && sound->soundOnOff == 1)
    if (AudioSource* own = stoneBoom.get()) own->Play();
}

void CBulletSubRock::BulletDestroyEffect() {
  // The upper end is left out, so 3 or 4 chips appear.
  SpawnRandomPieces(_rockPieces, Random::Range(3, 5), transform()->position());
}

}  // namespace grumo
