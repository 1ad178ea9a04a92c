#include "game/tools/CBulletLevelSubBullet.h"

#include "game/tools/ToolLevel.h"

namespace grumo {

ENG_REGISTER(CBulletLevelSubBullet)

void CBulletLevelSubBullet::Reflect(TypeBuilder<CBulletLevelSubBullet>& t) {
  t.field("_toolIndex", &CBulletLevelSubBullet::_toolIndex)
      .field("toolLevel", &CBulletLevelSubBullet::toolLevel)
      .field("_subBulletCounts", &CBulletLevelSubBullet::_subBulletCounts)
      .field("_subBulletCount", &CBulletLevelSubBullet::_subBulletCount);
}

void CBulletLevelSubBullet::Awake() {
  toolLevel = ReadToolLevel(_toolIndex);
  if (!TakeLevelEntry(_subBulletCounts, toolLevel, _subBulletCount))
    LogShortLevelTable("CBulletLevelSubBullet", _toolIndex, toolLevel, _subBulletCounts.size());
}

std::string CBulletLevelSubBullet::CheckContent() const {
  return CheckLevelTable("_subBulletCounts", _subBulletCounts.size());
}

}  // namespace grumo
