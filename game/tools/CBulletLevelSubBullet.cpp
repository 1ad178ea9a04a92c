#include "game/tools/CBulletLevelSubBullet.h"

namespace grumo {

ENG_REGISTER(CBulletLevelSubBullet)

void CBulletLevelSubBullet::Reflect(TypeBuilder<CBulletLevelSubBullet>& t) {
  ReflectLevel(t, &CBulletLevelSubBullet::_subBulletCounts)
      .field("_subBulletCount", &CBulletLevelSubBullet::_subBulletCount);
}

}  // namespace grumo
