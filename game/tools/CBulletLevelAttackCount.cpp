#include "game/tools/CBulletLevelAttackCount.h"

#include "game/tools/ToolLevel.h"

namespace grumo {

ENG_REGISTER(CBulletLevelAttackCount)

void CBulletLevelAttackCount::Reflect(TypeBuilder<CBulletLevelAttackCount>& t) {
  t.field("_toolIndex", &CBulletLevelAttackCount::_toolIndex)
      .field("toolLevel", &CBulletLevelAttackCount::toolLevel)
      .field("_attackCounts", &CBulletLevelAttackCount::_attackCounts)
      .field("_attackCount", &CBulletLevelAttackCount::_attackCount);
}

void CBulletLevelAttackCount::Awake() {
  toolLevel = ReadToolLevel(_toolIndex);
  if (!TakeLevelEntry(_attackCounts, toolLevel, _attackCount))
    LogShortLevelTable("CBulletLevelAttackCount", _toolIndex, toolLevel, _attackCounts.size());
}

std::string CBulletLevelAttackCount::CheckContent() const {
  return CheckLevelTable("_attackCounts", _attackCounts.size());
}

}  // namespace grumo
