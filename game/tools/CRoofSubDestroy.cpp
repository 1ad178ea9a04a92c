/*
 * Does for the roof what CGroundSubDestroy does for the ground: a collision with that tag calls
 * DestroySubBullet on the object's own CBulletCommon.
 */
#include "game/tools/CRoofSubDestroy.h"

#include "engine/physics/Collision2D.h"
#include "game/data/Tags.h"
#include "game/tools/CBulletCommon.h"

namespace grumo {

ENG_REGISTER(CRoofSubDestroy)

void CRoofSubDestroy::Reflect(TypeBuilder<CRoofSubDestroy>&) {}

void CRoofSubDestroy::OnCollisionEnter2D(const Collision2D& c) {
  if (!c.gameObject || !c.gameObject->CompareTag(tags::kRoof)) return;
  if (auto* common = gameObject()->GetComponent<CBulletCommon>()) common->DestroySubBullet();
}

}  // namespace grumo
