/*
 * Steers the missile's picture along its flight and turns its first valid contact into a blast.
 * Start takes the damage from the level component, FixedUpdate turns the picture, and
 * OnCollisionEnter2D blasts before asking CBulletCommon for removal. The debris and the boom are
 * kept apart in BulletDestroyEffect, so they belong to the removal and not to the blast.
 */
#include "game/tools/CBulletMissile.h"

#include <cmath>

#include "engine/content/RefTraits.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/data/Tags.h"
#include "game/presentation/CGameSoundManager.h"
#include "game/tools/Blast.h"
#include "game/tools/CBulletCommon.h"
#include "game/tools/CBulletLevelExplosion.h"
#include "game/tools/HitTags.h"
#include "game/tools/PieceBurst.h"

namespace grumo {

ENG_REGISTER(CBulletMissile)

void CBulletMissile::Reflect(TypeBuilder<CBulletMissile>& t) {
  using C = CBulletMissile;
  t.field("_missilePiece", &C::_missilePiece)
      .field("_image", &C::_image)
      .field("_bulletLevelExplosion", &C::_bulletLevelExplosion)
      .field("colliders", &C::colliders)
      .field("explosionDir", &C::explosionDir)
      .field("_rigidbody2d", &C::_rigidbody2d)
      .field("radius", &C::radius)
      .field("explosionDamage", &C::explosionDamage)
      .field("objectDamage", &C::objectDamage)
      .op("MissileExplosion", &C::MissileExplosion)
      .op("BulletDestroyEffect", &C::BulletDestroyEffect);
}

std::string CBulletMissile::CheckContent() const {
  return _missilePiece.empty() ? "_missilePiece needs a debris template" : "";
}

std::string CBulletMissile::CheckBuiltContent() const {
  if (!_bulletLevelExplosion.get()) return "_bulletLevelExplosion needs the tool's CBulletLevelExplosion";
  if (!_image.get()) return "_image needs the child that shows the missile";
  return {};
}

void CBulletMissile::Awake() { _rigidbody2d = gameObject()->GetComponent<Rigidbody2D>(); }

void CBulletMissile::Start() {
  if (auto* sound = CGameSoundManager::Instance()) sound->MissileFire();
  // Without a level component explosionDamage keeps its reflected value.
  if (auto* level = _bulletLevelExplosion.get()) explosionDamage = level->_explosionDamage;
}

void CBulletMissile::FixedUpdate(float) {
  Rigidbody2D* body = _rigidbody2d.get();
  GameObject* image = _image.get();
  if (!body || !image) return;
  const Vec2 v = body->velocity();
  // The angle is measured from straight up, counter-clockwise, and 57.29578 turns radians into
  // degrees. Flying up (0, 1) gives 0, flying right (1, 0) gives atan2(-1, 0), which is -90. Only
  // the picture child turns, so the body's own rotation is left to physics.
  image->transform().SetRotation(std::atan2(-v.x, v.y) * 57.29578f);
}

void CBulletMissile::OnCollisionEnter2D(const Collision2D& c) {
  // Almost anything sets it off, other tools too.
  if (!c.gameObject || !(IsStageHit(c.gameObject->tag) || c.gameObject->CompareTag(tags::kBullet))) return;
  auto* common = gameObject()->GetComponent<CBulletCommon>();
  // Two contacts in one step: the first one already blew it up.
  if (common && common->removed()) return;
  // The blast comes before the removal request, while removed() is still false; a second contact
  // in the same step then meets the check above and stops.
  MissileExplosion();
  if (common) common->DestroyBullet();
}

void CBulletMissile::MissileExplosion() {
  Blast(BlastArea::At(transform()->position(), radius, explosionDamage, objectDamage), explosionDir, colliders);
}

void CBulletMissile::BulletDestroyEffect() {
  if (auto* sound = CGameSoundManager::Instance()) sound->DynamiteBoom();
  const Vec2 at = transform()->position();
  // Three pieces share one starting point and differ by what SpawnPiece makes of the burst ranges.
  for (int i = 0; i < 3; ++i) SpawnPiece(_missilePiece, at, PieceBurst{{-150, 150}, {150, 300}, 2});
}

}  // namespace grumo
