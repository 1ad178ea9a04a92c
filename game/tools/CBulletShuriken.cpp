/*
 * Plays the shuriken in two phases. In flight, FixedUpdate keeps the speed up and each stage hit
 * drops a mark into the next slot of targetMarks. When the last slot fills, Park hides and freezes
 * the shuriken and starts MarkBlasts, which walks the slots in order, blasts at each mark, and
 * finally removes the tool. Marks are also put on the sub-bullet list, from which BulletTurnEnd
 * takes them if the player ends the turn early.
 */
#include "game/tools/CBulletShuriken.h"

#include "engine/content/RefTraits.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/Tags.h"
#include "game/presentation/CGameSoundManager.h"
#include "game/tools/Blast.h"
#include "game/tools/CBulletCommon.h"
#include "game/tools/CBulletLevelAttackCount.h"
#include "game/tools/CBulletLevelExplosion.h"
#include "game/tools/HitTags.h"
#include "game/tools/PieceBurst.h"
#include "game/tools/SubBullets.h"

namespace grumo {

ENG_REGISTER(CBulletShuriken)

namespace {
constexpr float kKeepSpeed = 10;       // slower than this, it speeds up
constexpr float kSpeedUp = 1.05f;      // per physics step
constexpr float kBlastSpacing = 0.2f;  // each mark's sound leads its blast by this
const Vec2 kParking{0, 11.5f};         // out of play while the marks go off

}  // namespace

void CBulletShuriken::Reflect(TypeBuilder<CBulletShuriken>& t) {
  using C = CBulletShuriken;
  t.field("_shirikenPiece", &C::_shirikenPiece)
      .field("_targetMarkPrefab", &C::_targetMarkPrefab)
      .field("_returnDelayTime", &C::_returnDelayTime)
      .field("_bulletLevelExplosion", &C::_bulletLevelExplosion)
      .field("_bulletLevelAttackCount", &C::_bulletLevelAttackCount)
      .field("maxAttackCount", &C::maxAttackCount)
      .field("currentAttackCount", &C::currentAttackCount)
      .field("targetMarks", &C::targetMarks)
      .field("colliders", &C::colliders)
      .field("_explosionDir", &C::_explosionDir)
      .field("_rigidbody2d", &C::_rigidbody2d)
      .field("radius", &C::radius)
      .field("explosionDamage", &C::explosionDamage)
      .field("objectDamage", &C::objectDamage)
      .op("ShurikenDestroyEffect", &C::ShurikenDestroyEffect)
      .op("BulletDestroyEffect", &C::BulletDestroyEffect)
      .op("BulletTurnEnd", &C::BulletTurnEnd);
}

std::string CBulletShuriken::CheckContent() const {
  if (_targetMarkPrefab.empty()) return "_targetMarkPrefab needs the mark template";
  if (_shirikenPiece.empty()) return "_shirikenPiece needs a debris template";
  if (_returnDelayTime < 0) return "_returnDelayTime must not be negative";
  return {};
}

std::string CBulletShuriken::CheckBuiltContent() const {
  if (!_bulletLevelExplosion.get() || !_bulletLevelAttackCount.get())
    return "_bulletLevelExplosion and _bulletLevelAttackCount need the tool's level components";
  return {};
}

void CBulletShuriken::Awake() { _rigidbody2d = gameObject()->GetComponent<Rigidbody2D>(); }

void CBulletShuriken::Start() {
  if (auto* sound = CGameSoundManager::Instance()) sound->ShurikenFire();
  if (auto* level = _bulletLevelExplosion.get()) explosionDamage = level->_explosionDamage;
  if (auto* level = _bulletLevelAttackCount.get()) maxAttackCount = level->_attackCount;
  // One empty slot per allowed hit. The size is held at 0 or more because a negative count cast to
  // size_t would ask for a huge vector.
  targetMarks.assign(static_cast<size_t>(std::max(0, maxAttackCount)), {});
  ClearSubBullets();
}

void CBulletShuriken::FixedUpdate(float) {
  Rigidbody2D* body = _rigidbody2d.get();
  if (!body) return;
  Vec2 v = body->velocity();
  if (v.Length() < kKeepSpeed) {
    // Scaling keeps the direction. From speed 8 it goes 8.4, 8.82, 9.26, 9.72, 10.21 and then
    // stops growing; a speed of 10 or more is never cut back here.
    v = v * kSpeedUp;
    body->SetVelocity(v);
  }
  // Scaling cannot move a body at exactly zero velocity, so a small push gets it going again,
  // after which the speed-up takes hold.
  if (v.x == 0 && v.y == 0) body->AddForce({1, 1});
}

void CBulletShuriken::OnCollisionEnter2D(const Collision2D& c) {
  if (auto* sound = CGameSoundManager::Instance()) sound->BallBoom();
  // Another tool is no place for a mark.
  if (!c.gameObject || !IsStageHit(c.gameObject->tag) || currentAttackCount >= maxAttackCount) return;
  GameObject* mark = Instantiate(_targetMarkPrefab, transform()->position(), Random::Range(0.0f, 360.0f));
  targetMarks[static_cast<size_t>(currentAttackCount)] = mark;
  currentAttackCount += 1;
  AddSubBullet(mark);
  // Reached once: after this the count check turns further contacts away, so the blast routine is
  // not started twice.
  if (currentAttackCount == maxAttackCount) Park();
}

void CBulletShuriken::Park() {
  if (auto* picture = gameObject()->GetComponentInChildren<SpriteRenderer>(true)) picture->SetEnabled(false);
  // Turned off before the move, so that the hidden shuriken touches nothing while it waits.
  if (auto* own = gameObject()->GetComponent<Collider2D>()) own->SetEnabled(false);
  if (Rigidbody2D* body = _rigidbody2d.get()) {
    body->SetVelocity({0, 0});
    // Parked means it stays: no fall and no speeding up while it waits.
    body->SetFreezeAll(true);
  }
  // The marks are objects of their own and keep their places, so moving the shuriken does not
  // shift the blasts.
  transform()->SetPosition(kParking);
  // The routine runs on this component, which is why the shuriken is parked and not removed yet.
  StartRoutine("MarkBlast", MarkBlasts());
}

Routine CBulletShuriken::MarkBlasts() {
  // With a delay of 0.5 and three marks, the blasts come about 0.7, 0.9 and 1.1 seconds after
  // parking.
  co_await Wait(_returnDelayTime);
  for (size_t i = 0; i < targetMarks.size(); ++i) {
    if (auto* sound = CGameSoundManager::Instance()) sound->DynamiteBoom();
    co_await Wait(kBlastSpacing);
    // Looked up after the wait, because a mark may go during it; an empty slot is skipped and the
    // next one follows.
    GameObject* mark = targetMarks[i].get();
    if (!mark) continue;
    const Vec2 at = mark->transform().position();
    Blast(BlastArea::At(at, radius, explosionDamage, objectDamage), _explosionDir, colliders);
    // Called after the blast, since it destroys the mark; the blast point was copied beforehand.
    ShurikenDestroyEffect(mark);
  }
  if (auto* common = gameObject()->GetComponent<CBulletCommon>()) common->DestroyBullet();
}

void CBulletShuriken::ShurikenDestroyEffect(GameObject* shurikenMark) {
  if (!shurikenMark) return;
  const PieceBurst burst{{-150, 150}, {150, 300}, 2};
  const Vec2 at = shurikenMark->transform().position();
  const int n = Random::Range(2, 4);
  for (int i = 0; i < n; ++i) SpawnPiece(_shirikenPiece, at, burst);
  Destroy(shurikenMark);
}

// This debris appears where the shuriken is at that moment, which is the parking spot once Park
// has run; the marks have their own debris in ShurikenDestroyEffect.
void CBulletShuriken::BulletDestroyEffect() {
  SpawnPiece(_shirikenPiece, transform()->position(), PieceBurst{{-150, 150}, {150, 300}, 2});
}

void CBulletShuriken::BulletTurnEnd() {
  if (auto* common = gameObject()->GetComponent<CBulletCommon>()) common->DestroyBullet();
  // Works from the sub-bullet list, so it clears marks whether or not the shuriken has parked.
  // They go without blast or debris.
  for (GameObject* mark : TakeSubBullets()) Destroy(mark);
}

}  // namespace grumo
