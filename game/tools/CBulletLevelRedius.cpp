#include "game/tools/CBulletLevelRedius.h"

#include "game/tools/ToolLevel.h"

namespace grumo {

ENG_REGISTER(CBulletLevelRedius)

void CBulletLevelRedius::Reflect(TypeBuilder<CBulletLevelRedius>& t) {
  t.field("_toolIndex", &CBulletLevelRedius::_toolIndex)
      .field("toolLevel", &CBulletLevelRedius::toolLevel)
      .field("_rediuses", &CBulletLevelRedius::_rediuses)
      .field("redius", &CBulletLevelRedius::redius);
}

void CBulletLevelRedius::Awake() {
  toolLevel = ReadToolLevel(_toolIndex);
  if (!TakeLevelEntry(_rediuses, toolLevel, redius))
    LogShortLevelTable("CBulletLevelRedius", _toolIndex, toolLevel, _rediuses.size());
}

std::string CBulletLevelRedius::CheckContent() const { return CheckLevelTable("_rediuses", _rediuses.size()); }

}  // namespace grumo
