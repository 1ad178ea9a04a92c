#include "game/tools/CBulletLevelPecentDamage.h"

#include "game/tools/ToolLevel.h"

namespace grumo {

ENG_REGISTER(CBulletLevelPecentDamage)

void CBulletLevelPecentDamage::Reflect(TypeBuilder<CBulletLevelPecentDamage>& t) {
  t.field("_toolIndex", &CBulletLevelPecentDamage::_toolIndex)
      .field("toolLevel", &CBulletLevelPecentDamage::toolLevel)
      .field("_percentDamages", &CBulletLevelPecentDamage::_percentDamages)
      .field("_percentDamage", &CBulletLevelPecentDamage::_percentDamage);
}

void CBulletLevelPecentDamage::Awake() {
  toolLevel = ReadToolLevel(_toolIndex);
  if (!TakeLevelEntry(_percentDamages, toolLevel, _percentDamage))
    LogShortLevelTable("CBulletLevelPecentDamage", _toolIndex, toolLevel, _percentDamages.size());
}

std::string CBulletLevelPecentDamage::CheckContent() const {
  return CheckLevelTable("_percentDamages", _percentDamages.size());
}

}  // namespace grumo
