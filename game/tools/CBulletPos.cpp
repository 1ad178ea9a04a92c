/*
 * Records its own object as the game manager's savedBullet at Start, if a manager exists.
 */
#include "game/tools/CBulletPos.h"

#include "game/stage/CGameManager.h"

namespace grumo {

ENG_REGISTER(CBulletPos)

void CBulletPos::Reflect(TypeBuilder<CBulletPos>&) {}

void CBulletPos::Start() {
  if (auto* gm = CGameManager::Instance()) gm->savedBullet = gameObject();
}

}  // namespace grumo
