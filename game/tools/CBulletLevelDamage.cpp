/*
 * Registers the contact-damage table, whose result is stored in a CBulletCommon, not here.
 */
#include "game/tools/CBulletLevelDamage.h"

#include "engine/content/RefTraits.h"

namespace grumo {

ENG_REGISTER(CBulletLevelDamage)

void CBulletLevelDamage::Reflect(TypeBuilder<CBulletLevelDamage>& t) {
  ReflectLevel(t, &CBulletLevelDamage::_damages).field("_bulletCommon", &CBulletLevelDamage::_bulletCommon);
}

CBulletCommon* CBulletLevelDamage::ToolCommon() const {
  // A set reference wins over the base lookup.
  if (CBulletCommon* c = _bulletCommon.get()) return c;
  return BulletLevelTable::ToolCommon();
}

}  // namespace grumo
