/*
 * Drives a strike cycle around one fixed point. The first solid hit stores targetPos, puts a mark
 * there and turns the boomerang's collider into a trigger, so every later strike comes from
 * entering the mark's area. A strike blasts, flings the boomerang off and counts itself; Return
 * then waits and sets targetMoveOn, and FixedUpdate pulls the boomerang back into the mark. The
 * last strike allowed asks CBulletCommon for the removal instead.
 */
#include "game/tools/CBulletBoomerang.h"

#include "engine/content/RefTraits.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/data/Tags.h"
#include "game/presentation/CGameSoundManager.h"
#include "game/tools/Blast.h"
#include "game/tools/CBulletCommon.h"
#include "game/tools/CBulletLevelAttackCount.h"
#include "game/tools/CBulletLevelExplosion.h"
#include "game/tools/HitTags.h"
#include "game/tools/PieceBurst.h"

namespace grumo {

ENG_REGISTER(CBulletBoomerang)

namespace {
constexpr float kEffectLifetime = 2;
constexpr float kFlingSpeed = 10;
constexpr float kPullPerUnit = 20;  // the pull grows with the distance to the mark

}  // namespace

void CBulletBoomerang::Reflect(TypeBuilder<CBulletBoomerang>& t) {
  using C = CBulletBoomerang;
  t.field("_boomerangPieces", &C::_boomerangPieces)
      .field("_targetMarkPrefab", &C::_targetMarkPrefab)
      .field("_returnDelayTime", &C::_returnDelayTime)
      .field("_attackEffect", &C::_attackEffect)
      .field("_bulletLevelExplosion", &C::_bulletLevelExplosion)
      .field("_bulletLevelAttackCount", &C::_bulletLevelAttackCount)
      .field("maxAttackCount", &C::maxAttackCount)
      .field("_rigidbody2d", &C::_rigidbody2d)
      .field("currentAttackCount", &C::currentAttackCount)
      .field("targetPos", &C::targetPos)
      .field("targetMark", &C::targetMark)
      .field("targetMoveOn", &C::targetMoveOn)
      .field("moveDir", &C::moveDir)
      .field("colliders", &C::colliders)
      .field("_explosionDir", &C::_explosionDir)
      .field("radius", &C::radius)
      .field("explosionDamage", &C::explosionDamage)
      .field("objectDamage", &C::objectDamage)
      .op("BoomerangAttack", &C::BoomerangAttack)
      .op("BulletDestroyEffect", &C::BulletDestroyEffect);
}

// The empty checks come first because the mark's template is opened further down.
std::string CBulletBoomerang::CheckContent() const {
  if (_targetMarkPrefab.empty()) return "_targetMarkPrefab needs the mark template";
  if (_boomerangPieces.empty()) return "_boomerangPieces needs at least one debris template";
  if (_returnDelayTime < 0) return "_returnDelayTime must not be negative";
  // The strikes find the mark by its trigger area.
  const json& mark = _targetMarkPrefab.tpl->root();
  // Both conditions must hold, the tag on the template's root and isTrigger on at least one of its
  // components. OnTriggerEnter2D ignores other tags, so a mark without either would leave the
  // boomerang without strikes.
  bool sensing = false;
  if (mark.value("tag", "") == tags::kTargetMark && mark.contains("components"))
    for (const json& c : mark["components"]) sensing = sensing || c.value("isTrigger", false);
  if (!sensing) return "_targetMarkPrefab needs a trigger area on an object tagged \"TargetMark\"";
  return {};
}

// Without the attack count maxAttackCount would keep its default 0, and the first strike would
// already be the last.
std::string CBulletBoomerang::CheckBuiltContent() const {
  if (!_bulletLevelExplosion.get() || !_bulletLevelAttackCount.get())
    return "_bulletLevelExplosion and _bulletLevelAttackCount need the tool's level components";
  return {};
}

void CBulletBoomerang::Awake() { _rigidbody2d = gameObject()->GetComponent<Rigidbody2D>(); }

void CBulletBoomerang::Start() {
  if (auto* sound = CGameSoundManager::Instance()) sound->BoomerangFly();
  if (auto* level = _bulletLevelExplosion.get()) explosionDamage = level->_explosionDamage;
  if (auto* level = _bulletLevelAttackCount.get()) maxAttackCount = level->_attackCount;
}

void CBulletBoomerang::OnCollisionEnter2D(const Collision2D& c) {
  // The live mark blocks a second marking before the first strike, and the count blocks it from
  // then on.
  if (targetMark.get() || currentAttackCount != 0 || !c.gameObject) return;
  // The first hit on anything solid, other tools too, is marked.
  if (!IsStageHit(c.gameObject->tag) && !c.gameObject->CompareTag(tags::kBullet)) return;
  // This is the boomerang's own position, not the contact point. Blasts and pull both use it, so
  // it must not change once the mark stands.
  targetPos = transform()->position();
  targetMark = Instantiate(_targetMarkPrefab, targetPos);
  // From now on it passes through everything and only senses.
  if (auto* own = gameObject()->GetComponent<Collider2D>()) own->SetTrigger(true);
}

void CBulletBoomerang::OnTriggerEnter2D(Collider2D& other) {
  GameObject* go = other.gameObject();
  if (!go || !go->CompareTag(tags::kTargetMark)) return;
  auto* common = gameObject()->GetComponent<CBulletCommon>();
  // A boomerang already removed may still touch the mark; it must neither strike again nor start
  // another Return.
  if (common && common->removed()) return;
  BoomerangAttack();
  if (Rigidbody2D* body = _rigidbody2d.get()) {
    // The range only serves to pick a direction: the vector is normalized, so the speed is
    // kFlingSpeed whatever was drawn.
    const Vec2 fling{Random::Range(-500.0f, 500.0f), Random::Range(-500.0f, 500.0f)};
    body->SetVelocity(fling.Normalized() * kFlingSpeed);
  }
  // The pull is off until Return has waited, so the fling carries the boomerang out of the mark
  // and it can enter it anew.
  targetMoveOn = false;
  currentAttackCount += 1;
  // With maxAttackCount 3, strikes 1 and 2 start a Return and strike 3 ends the boomerang.
  if (currentAttackCount < maxAttackCount) StartRoutine("Return", Return());
  else if (common) common->DestroyBullet();
}

// The effect appears where the boomerang is, but the blast is centred on targetPos, so the damage
// stays on the marked spot even when the area is entered at its edge.
void CBulletBoomerang::BoomerangAttack() {
  if (auto* sound = CGameSoundManager::Instance()) sound->BallBoom();
  if (GameObject* effect = Instantiate(_attackEffect, transform()->position(), Random::Range(0.0f, 360.0f)))
    Destroy(effect, kEffectLifetime);
  Blast(BlastArea::At(targetPos, radius, explosionDamage, objectDamage), _explosionDir, colliders);
}

Routine CBulletBoomerang::Return() {
  co_await Wait(_returnDelayTime);
  targetMoveOn = true;
}

// At 2 units from the mark the force is 40, at half a unit 10. It is applied on each step until
// the next strike clears targetMoveOn.
void CBulletBoomerang::FixedUpdate(float) {
  if (!targetMoveOn) return;
  moveDir = targetPos - transform()->position();
  if (Rigidbody2D* body = _rigidbody2d.get()) body->AddForce(moveDir * kPullPerUnit);
}

void CBulletBoomerang::BulletDestroyEffect() {
  if (auto* sound = CGameSoundManager::Instance()) sound->BoomerangFlyStop();
  // The mark is an object of its own, so it has to be taken away along with the boomerang.
  Destroy(targetMark.get());
  SpawnEveryPiece(_boomerangPieces, transform()->position());
}

}  // namespace grumo
