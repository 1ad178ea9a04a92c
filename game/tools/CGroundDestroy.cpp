/*
 * Passes a ground collision on to DestroyBullet of the CBulletCommon on the same object; other
 * contacts, or a missing CBulletCommon, change nothing.
 */
#include "game/tools/CGroundDestroy.h"

#include "engine/physics/Collision2D.h"
#include "game/data/Tags.h"
#include "game/tools/CBulletCommon.h"

namespace grumo {

ENG_REGISTER(CGroundDestroy)

void CGroundDestroy::Reflect(TypeBuilder<CGroundDestroy>&) {}

void CGroundDestroy::OnCollisionEnter2D(const Collision2D& c) {
  if (!c.gameObject || !c.gameObject->CompareTag(tags::kGround)) return;
  if (auto* common = gameObject()->GetComponent<CBulletCommon>()) common->DestroyBullet();
}

}  // namespace grumo
