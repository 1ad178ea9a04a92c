/*
 * Turns the level's release count into a countdown that removes the main tool. Start loads the
 * count, and each SubBulletDestroy call takes one off.
 */
#include "game/tools/CBulletMain.h"

#include "game/tools/CBulletCommon.h"
#include "game/tools/CBulletLevelSubBullet.h"

namespace grumo {

ENG_REGISTER(CBulletMain)

void CBulletMain::Reflect(TypeBuilder<CBulletMain>& t) {
  t.field("subBulletCount", &CBulletMain::subBulletCount).op("SubBulletDestroy", &CBulletMain::SubBulletDestroy);
}

void CBulletMain::Start() {
  if (auto* level = gameObject()->GetComponent<CBulletLevelSubBullet>()) subBulletCount = level->_subBulletCount;
}

void CBulletMain::SubBulletDestroy() {
  subBulletCount -= 1;
  // With a count of 3, the third call removes the tool.
  if (subBulletCount <= 0)
    if (auto* common = gameObject()->GetComponent<CBulletCommon>()) common->DestroyBullet();
}

}  // namespace grumo
