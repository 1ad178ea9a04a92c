/*
 * Runs a timed explosive. Start copies the blast damage and starts two parallel routines, one for
 * the label and ticking, the other for the blast. Touching a listed surface only freezes the body
 * and leaves the fuse running. The blast does not remove the object; CBulletCommon does that later
 * and sends BulletDestroyEffect, which adds the boom and debris.
 */
#include "game/tools/CBulletDynamite.h"

#include "engine/content/RefTraits.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/WorldText.h"
#include "game/data/Tags.h"
#include "game/presentation/CGameSoundManager.h"
#include "game/tools/Blast.h"
#include "game/tools/CBulletLevelExplosion.h"
#include "game/tools/PieceBurst.h"
#include "game/tools/ToolTiming.h"

namespace grumo {

ENG_REGISTER(CBulletDynamite)

void CBulletDynamite::Reflect(TypeBuilder<CBulletDynamite>& t) {
  using C = CBulletDynamite;
  t.field("_dynamitePiece", &C::_dynamitePiece)
      .field("_remineTimeText", &C::_remineTimeText)
      .field("_delayTime", &C::_delayTime)
      .field("_bulletLevelExplosion", &C::_bulletLevelExplosion)
      .field("colliders", &C::colliders)
      .field("_explosionDir", &C::_explosionDir)
      .field("_rigidbody2d", &C::_rigidbody2d)
      .field("radius", &C::radius)
      .field("explosionDamage", &C::explosionDamage)
      .field("objectDamage", &C::objectDamage)
      .op("DynamiteExplosion", &C::DynamiteExplosion)
      .op("BulletDestroyEffect", &C::BulletDestroyEffect);
}

std::string CBulletDynamite::CheckContent() const {
  if (_delayTime < 0) return "_delayTime must not be negative";
  if (_dynamitePiece.empty()) return "_dynamitePiece needs a debris template";
  return {};
}

std::string CBulletDynamite::CheckBuiltContent() const {
  if (!_bulletLevelExplosion.get()) return "_bulletLevelExplosion needs the tool's CBulletLevelExplosion";
  return CheckRemovalAfter(*this, static_cast<float>(_delayTime), "the fuse _delayTime");
}

void CBulletDynamite::Awake() { _rigidbody2d = gameObject()->GetComponent<Rigidbody2D>(); }

void CBulletDynamite::Start() {
  // Copied once, so the level component must hold its final value before this runs. Without that
  // component the field keeps the value it had.
  if (auto* level = _bulletLevelExplosion.get()) explosionDamage = level->_explosionDamage;
  StartRoutine("CountDown", CountDown());
  StartRoutine("DynamiteExplosion", Fuse());
}

Routine CBulletDynamite::CountDown() {
  int remaining = _delayTime;
  // The bound is inclusive so that the label reaches zero: a delay of 3 shows 3, 2, 1 and 0 at
  // seconds 0, 1, 2 and 3, the last as the fuse ends.
  for (int i = 0; i <= _delayTime; ++i) {
    if (WorldText* text = _remineTimeText.get()) text->SetText(std::to_string(remaining));
    co_await Wait(1.0f);
    if (auto* sound = CGameSoundManager::Instance()) sound->DynamiteTime();
    remaining -= 1;
  }
}

Routine CBulletDynamite::Fuse() {
  co_await Wait(static_cast<float>(_delayTime));
  DynamiteExplosion();
}

void CBulletDynamite::DynamiteExplosion() {
  // The area is built at this moment, so the blast is centred where the dynamite is now, whether
  // stuck or still moving.
  Blast(BlastArea::At(transform()->position(), radius, explosionDamage, objectDamage), _explosionDir, colliders);
}

void CBulletDynamite::OnCollisionEnter2D(const Collision2D& c) {
  const GameObject* other = c.gameObject;
  if (!other) return;
  const std::string& tag = other->tag;
  // Contact with any other tag leaves the body moving.
  if (tag != tags::kDestroyObject && tag != tags::kRoof && tag != tags::kWall && tag != tags::kDestroyTrigger &&
      tag != tags::kAutoLid)
    return;
  if (Rigidbody2D* body = _rigidbody2d.get()) {
    // Motion and gravity are cleared along with the freeze, so the dynamite stays where it
    // touched. Further contacts just set the same values again.
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
    body->SetGravityScale(0);
    body->SetFreezeAll(true);
  }
}

void CBulletDynamite::BulletDestroyEffect() {
  if (auto* sound = CGameSoundManager::Instance()) sound->DynamiteBoom();
  const Vec2 at = transform()->position();
  for (int i = 0; i < 3; ++i) SpawnPiece(_dynamitePiece, at);
}

}  // namespace grumo
