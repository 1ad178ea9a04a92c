/*
 * Registers a component whose single reflected field is a template reference.
 */
#include "game/tools/CBulletInfo.h"

namespace grumo {

ENG_REGISTER(CBulletInfo)

void CBulletInfo::Reflect(TypeBuilder<CBulletInfo>& t) { t.field("_bulletPrefab", &CBulletInfo::_bulletPrefab); }

}  // namespace grumo
