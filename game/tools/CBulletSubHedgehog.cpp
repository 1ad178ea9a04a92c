/*
 * Drives one thorn from launch to removal. Awake caches the body and the throw power, Start spends
 * that power as a single impulse, and FixedUpdate keeps a slow thorn accelerating. A collision
 * with a listed tag ends it through DestroyBullet. The direction must be set before Start runs,
 * since it is read only there.
 */
#include "game/tools/CBulletSubHedgehog.h"

#include "engine/content/RefTraits.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/data/Tags.h"
#include "game/presentation/CGameSoundManager.h"
#include "game/tools/CBulletCommon.h"

namespace grumo {

ENG_REGISTER(CBulletSubHedgehog)

void CBulletSubHedgehog::Reflect(TypeBuilder<CBulletSubHedgehog>& t) {
  using C = CBulletSubHedgehog;
  t.field("_attackEffectPrefab", &C::_attackEffectPrefab)
      .field("direction", &C::direction)
      .field("rigidbody", &C::rigidbody)
      .field("throwPower", &C::throwPower)
      .op("DestroyBullet", &C::DestroyBullet)
      .op("BulletDestroyEffect", &C::BulletDestroyEffect);
}

void CBulletSubHedgehog::Awake() {
  rigidbody = gameObject()->GetComponent<Rigidbody2D>();
  // The power of the shared CBulletCommon replaces the thorn's own field value, which counts only
  // when that component is absent.
  if (auto* common = gameObject()->GetComponent<CBulletCommon>()) throwPower = common->_throwPower;
}

void CBulletSubHedgehog::Start() {
  if (Rigidbody2D* body = rigidbody.get()) body->AddImpulse(direction.Normalized() * throwPower);
}

void CBulletSubHedgehog::FixedUpdate(float) {
  Rigidbody2D* body = rigidbody.get();
  if (!body) return;
  Vec2 v = body->velocity();
  // Below speed 10 each physics step adds 5 percent and keeps the heading: 9 becomes 9.45, then
  // about 9.92, then about 10.42, where the growth stops.
  if (v.Length() < 10) body->SetVelocity(v = v * 1.05f);
  // Scaling a zero velocity leaves it zero, so a thorn at rest gets a small push that later steps
  // can build on.
  if (v.x == 0 && v.y == 0) body->AddForce({1, 1});
}

void CBulletSubHedgehog::OnCollisionEnter2D(const Collision2D& c) {
  // The sound comes before the tag test, so contacts that do not remove the thorn are heard too.
  if (auto* sound = CGameSoundManager::Instance()) sound->BallBoom();
  if (!c.gameObject) return;
  static const char* const kStops[] = {tags::kGrumo,   tags::kMovingObject, tags::kDestroyObject, tags::kDestroyTrigger,
                                       tags::kRoof,    tags::kWall,         tags::kDropObject,    tags::kMovingBgObject,
                                       tags::kAutoLid, tags::kGround,       tags::kMDestroyObject};
  for (const char* tag : kStops)
    if (c.gameObject->CompareTag(tag)) {
      DestroyBullet();
      return;
    }
}

void CBulletSubHedgehog::DestroyBullet() {
  CBulletCommon* common = gameObject()->GetComponent<CBulletCommon>();
  // Several contacts can arrive for one thorn; this test keeps the later ones from adding a spark
  // and counting the hedgehog down again.
  if (!common || common->removed()) return;
  if (GameObject* spark = Instantiate(_attackEffectPrefab, transform()->position())) Destroy(spark, 1);
  // The secondary removal counts the hedgehog down (or logs that it is gone)
  // and destroys the thorn.
  common->DestroySubBullet();
}

}  // namespace grumo
