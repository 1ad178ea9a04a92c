#include "game/tools/CBulletLevelExplosion.h"

#include "game/tools/ToolLevel.h"

namespace grumo {

ENG_REGISTER(CBulletLevelExplosion)

void CBulletLevelExplosion::Reflect(TypeBuilder<CBulletLevelExplosion>& t) {
  t.field("_toolIndex", &CBulletLevelExplosion::_toolIndex)
      .field("toolLevel", &CBulletLevelExplosion::toolLevel)
      .field("_explosionDamages", &CBulletLevelExplosion::_explosionDamages)
      .field("_explosionDamage", &CBulletLevelExplosion::_explosionDamage);
}

void CBulletLevelExplosion::Awake() {
  toolLevel = ReadToolLevel(_toolIndex);
  if (!TakeLevelEntry(_explosionDamages, toolLevel, _explosionDamage))
    LogShortLevelTable("CBulletLevelExplosion", _toolIndex, toolLevel, _explosionDamages.size());
}

std::string CBulletLevelExplosion::CheckContent() const {
  return CheckLevelTable("_explosionDamages", _explosionDamages.size());
}

}  // namespace grumo
