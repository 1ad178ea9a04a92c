#include "game/tools/CBulletLevelThrowPower.h"

#include "game/tools/ToolLevel.h"

namespace grumo {

ENG_REGISTER(CBulletLevelThrowPower)

void CBulletLevelThrowPower::Reflect(TypeBuilder<CBulletLevelThrowPower>& t) {
  t.field("_throwPowers", &CBulletLevelThrowPower::_throwPowers);
}

std::string CBulletLevelThrowPower::CheckContent() const {
  return CheckLevelTable("_throwPowers", _throwPowers.size());
}

float CBulletLevelThrowPower::PowerAt(int level, float fallback) const {
  float p = fallback;
  TakeLevelEntry(_throwPowers, level, p);
  return p;
}

}  // namespace grumo
