/*
 * Registers the attack-count table and also reflects the count chosen from it.
 */
#include "game/tools/CBulletLevelAttackCount.h"

namespace grumo {

ENG_REGISTER(CBulletLevelAttackCount)

void CBulletLevelAttackCount::Reflect(TypeBuilder<CBulletLevelAttackCount>& t) {
  ReflectLevel(t, &CBulletLevelAttackCount::_attackCounts)
      .field("_attackCount", &CBulletLevelAttackCount::_attackCount);
}

}  // namespace grumo
