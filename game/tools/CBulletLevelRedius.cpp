/*
 * Exposes the per-level radius list and the resolved radius under their reflected names.
 */
#include "game/tools/CBulletLevelRedius.h"

namespace grumo {

ENG_REGISTER(CBulletLevelRedius)

void CBulletLevelRedius::Reflect(TypeBuilder<CBulletLevelRedius>& t) {
  ReflectLevel(t, &CBulletLevelRedius::_rediuses).field("redius", &CBulletLevelRedius::redius);
}

}  // namespace grumo
