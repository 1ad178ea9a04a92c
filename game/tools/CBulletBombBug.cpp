/*
 * Runs the bomb bug through three states: free flight, riding a Grumo, and dropped once that Grumo
 * is gone. Trigger contacts steer the flight and start the ride; from then on FixedUpdate keeps
 * the position while GasRoutine times the blasts and asks CBulletCommon for the removal. grabGrumo
 * and targetGrumo together tell the states apart, and grabGrumo is not cleared here, so a bug
 * rides once.
 */
#include "game/tools/CBulletBombBug.h"

#include "engine/anim/Animator.h"
#include "engine/content/RefTraits.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/data/Tags.h"
#include "game/presentation/CGameSoundManager.h"
#include "game/tools/Blast.h"
#include "game/tools/CBulletCommon.h"
#include "game/tools/CBulletLevelAttackCount.h"
#include "game/tools/PieceBurst.h"

namespace grumo {

ENG_REGISTER(CBulletBombBug)

void CBulletBombBug::Reflect(TypeBuilder<CBulletBombBug>& t) {
  using C = CBulletBombBug;
  t.field("_bulletLevelAttackCount", &C::_bulletLevelAttackCount)
      .field("_bulletCommon", &C::_bulletCommon)
      .field("_animator", &C::_animator)
      .field("_dieEffectPrefab", &C::_dieEffectPrefab)
      .field("grabGrumo", &C::grabGrumo)
      .field("rigidbody", &C::rigidbody)
      .field("targetGrumo", &C::targetGrumo)
      .field("colliders", &C::colliders)
      .field("_gasDir", &C::_gasDir)
      .field("gasDamage", &C::gasDamage)
      .field("radius", &C::radius)
      .field("objectDamage", &C::objectDamage)
      .field("gasCount", &C::gasCount)
      .op("GasBoom", &C::GasBoom)
      .op("BulletDestroyEffect", &C::BulletDestroyEffect);
}

// Level components built on BulletLevelTable take their entry in Awake, so Start is early enough
// to copy it and late enough to find it filled.
void CBulletBombBug::Start() {
  rigidbody = gameObject()->GetComponent<Rigidbody2D>();
  if (CBulletCommon* common = _bulletCommon.get()) gasDamage = common->_damage;
  if (CBulletLevelAttackCount* level = _bulletLevelAttackCount.get()) gasCount = level->_attackCount;
}

void CBulletBombBug::OnTriggerEnter2D(Collider2D& other) {
  GameObject* g = other.gameObject();
  Rigidbody2D* body = rigidbody.get();
  if (!g || !body) return;
  Vec2 v = body->velocity();
  // World x = 0 counts as the middle of the stage. At x = 3 with v.x = 2 the product is 6 and the
  // bug turns to -2; another wall contact there gives -6 and changes nothing.
  if (g->CompareTag(tags::kWall)) {
    // Only a bug heading out of the stage turns back; one already heading in
    // keeps going, so it never sticks in a wall.
    if (transform()->position().x * v.x > 0) body->SetVelocity({-v.x, v.y});
  } else if (g->CompareTag(tags::kRoof)) {
    body->SetVelocity({v.x, -v.y});
  } else if (g->CompareTag(tags::kGround)) {
    if (CBulletCommon* common = _bulletCommon.get()) common->DestroyBullet();
  } else if (g->CompareTag(tags::kGrumo)) {
    CBulletCommon* common = _bulletCommon.get();
    // A bug removed in this frame (the turn-end button) lands on nothing.
    if (!grabGrumo && !targetGrumo.get() && !(common && common->removed())) Ride(*g);
  }
}

// The body is stopped and made kinematic because FixedUpdate now sets the position, and the
// collider goes off so that the ride causes no further contacts.
void CBulletBombBug::Ride(GameObject& grumo) {
  grabGrumo = true;
  targetGrumo = &grumo;
  if (auto* anim = grumo.GetComponentInChildren<Animator>()) anim->SetBool("Scare", true);
  if (auto* collider = gameObject()->GetComponent<Collider2D>()) collider->SetEnabled(false);
  if (Rigidbody2D* body = rigidbody.get()) {
    body->SetVelocity({0, 0});
    body->SetKinematic(true);
  }
  StartRoutine("GasRoutine", GasRoutine());
}

// A live handle means riding. An empty one means free flight while grabGrumo is false, and a lost
// Grumo when it is true.
void CBulletBombBug::FixedUpdate(float) {
  if (GameObject* grumo = targetGrumo.get()) {
    transform()->SetPosition(grumo->transform().position());
    transform()->SetRotation(grumo->transform().rotation());
    return;
  }
  if (!grabGrumo) return;
  // Its Grumo is gone: it drops where it is as an ordinary solid body.
  auto* collider = gameObject()->GetComponent<Collider2D>();
  Rigidbody2D* body = rigidbody.get();
  // Tested first so that the switch back to a solid collider is done once, not on every step after
  // the drop.
  if (collider && (!collider->enabled() || collider->isTrigger())) {
    collider->SetEnabled(true);
    collider->SetTrigger(false);
  }
  if (body && body->isKinematic()) body->SetKinematic(false);
}

// With gasCount 3 the blasts come 1, 2 and 3 seconds after landing and the removal is asked for at
// 4; with 0 there is no blast and the removal comes after 1 second. Losing the Grumo does not stop
// this routine, so a dropped bug finishes its blasts where it lies.
Routine CBulletBombBug::GasRoutine() {
  for (int i = 1; i <= gasCount; ++i) {
    co_await Wait(1);
    GasBoom();
  }
  co_await Wait(1);
  if (CBulletCommon* common = _bulletCommon.get()) common->DestroyBullet();
}

void CBulletBombBug::GasBoom() {
  if (auto* sound = CGameSoundManager::Instance()) sound->BombBugFire();
  if (Animator* anim = _animator.get()) anim->SetTrigger("GasBoom");
  Blast(BlastArea::At(transform()->position(), radius, gasDamage, objectDamage), _gasDir, colliders);
}

void CBulletBombBug::BulletDestroyEffect() {
  if (auto* sound = CGameSoundManager::Instance()) sound->BombBugFire();
  const Vec2 at = transform()->position();
  for (int i = 0; i < 3; ++i) SpawnPiece(_dieEffectPrefab, at);
}

}  // namespace grumo
