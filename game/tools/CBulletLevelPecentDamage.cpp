/*
 * Exposes the percent-damage table and its resolved value to reflection, leaving the level lookup
 * to BulletLevelTable.
 */
#include "game/tools/CBulletLevelPecentDamage.h"

namespace grumo {

ENG_REGISTER(CBulletLevelPecentDamage)

void CBulletLevelPecentDamage::Reflect(TypeBuilder<CBulletLevelPecentDamage>& t) {
  ReflectLevel(t, &CBulletLevelPecentDamage::_percentDamages)
      .field("_percentDamage", &CBulletLevelPecentDamage::_percentDamage);
}

}  // namespace grumo
