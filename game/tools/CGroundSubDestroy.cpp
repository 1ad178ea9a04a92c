/*
 * Passes a ground collision on to DestroySubBullet, not DestroyBullet, because the object is a
 * secondary one whose removal must be counted by its main tool.
 */
#include "game/tools/CGroundSubDestroy.h"

#include "engine/physics/Collision2D.h"
#include "game/data/Tags.h"
#include "game/tools/CBulletCommon.h"

namespace grumo {

ENG_REGISTER(CGroundSubDestroy)

void CGroundSubDestroy::Reflect(TypeBuilder<CGroundSubDestroy>&) {}

void CGroundSubDestroy::OnCollisionEnter2D(const Collision2D& c) {
  if (!c.gameObject || !c.gameObject->CompareTag(tags::kGround)) return;
  if (auto* common = gameObject()->GetComponent<CBulletCommon>()) common->DestroySubBullet();
}

}  // namespace grumo
