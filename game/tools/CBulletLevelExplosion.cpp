/*
 * Registers the explosion-damage table; the dynamite copies its chosen value in Start.
 */
#include "game/tools/CBulletLevelExplosion.h"

namespace grumo {

ENG_REGISTER(CBulletLevelExplosion)

void CBulletLevelExplosion::Reflect(TypeBuilder<CBulletLevelExplosion>& t) {
  ReflectLevel(t, &CBulletLevelExplosion::_explosionDamages)
      .field("_explosionDamage", &CBulletLevelExplosion::_explosionDamage);
}

}  // namespace grumo
