#include "game/tools/CBulletLevelDamage.h"

#include "engine/content/RefTraits.h"
#include "game/tools/CBulletCommon.h"
#include "game/tools/ToolLevel.h"

namespace grumo {

ENG_REGISTER(CBulletLevelDamage)

void CBulletLevelDamage::Reflect(TypeBuilder<CBulletLevelDamage>& t) {
  t.field("_toolIndex", &CBulletLevelDamage::_toolIndex)
      .field("toolLevel", &CBulletLevelDamage::toolLevel)
      .field("_damages", &CBulletLevelDamage::_damages)
      .field("_bulletCommon", &CBulletLevelDamage::_bulletCommon);
}

void CBulletLevelDamage::Awake() {
  toolLevel = ReadToolLevel(_toolIndex);
  CBulletCommon* common = _bulletCommon.get();
  if (!common) common = gameObject()->GetComponent<CBulletCommon>();
  if (!common) return;
  if (!TakeLevelEntry(_damages, toolLevel, common->_damage))
    LogShortLevelTable("CBulletLevelDamage", _toolIndex, toolLevel, _damages.size());
}

std::string CBulletLevelDamage::CheckContent() const { return CheckLevelTable("_damages", _damages.size()); }

}  // namespace grumo
