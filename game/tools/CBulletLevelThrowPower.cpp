/*
 * Chooses between a tool's own launch power and its level table.
 */
#include "game/tools/CBulletLevelThrowPower.h"

namespace grumo {

ENG_REGISTER(CBulletLevelThrowPower)

void CBulletLevelThrowPower::Reflect(TypeBuilder<CBulletLevelThrowPower>& t) {
  ReflectLevel(t, &CBulletLevelThrowPower::_throwPowers);
}

float CBulletLevelThrowPower::PowerFor(const CBulletCommon& common, const CBulletLevelThrowPower* table, int level) {
  if (!common._throwPowerLevel || !table) return common._throwPower;
  // The tool's own power goes along as the fallback for EntryAt.
  return table->EntryAt(level, common._throwPower);
}

}  // namespace grumo
