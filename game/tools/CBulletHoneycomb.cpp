/*
 * Turns a thrown comb into bees at its first contact. Start copies the bee count and clears the
 * shared list; the collision then fills that list and moves the comb out of play instead of
 * destroying it. BulletTurnEnd hands the ending to EndTurnBySubBullets. Both the collision and the
 * turn end need a CBulletCommon on this object, which they use without a null check.
 */
#include "game/tools/CBulletHoneycomb.h"

#include "engine/content/RefTraits.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/presentation/CGameSoundManager.h"
#include "game/tools/CBulletCommon.h"
#include "game/tools/CBulletLevelSubBullet.h"
#include "game/tools/SubBullets.h"

namespace grumo {

ENG_REGISTER(CBulletHoneycomb)

void CBulletHoneycomb::Reflect(TypeBuilder<CBulletHoneycomb>& t) {
  using C = CBulletHoneycomb;
  t.field("_bees", &C::_bees)
      .field("_bulletImage", &C::_bulletImage)
      .field("subBulletCount", &C::subBulletCount)
      .op("BulletDestroyEffect", &C::BulletDestroyEffect)
      .op("BulletTurnEnd", &C::BulletTurnEnd);
}

std::string CBulletHoneycomb::CheckBuiltContent() const {
  if (!_bulletImage.get()) return "_bulletImage names no picture";
  return CheckSubBulletTemplates(*gameObject(), "_bees", _bees);
}

void CBulletHoneycomb::Start() {
  if (auto* level = gameObject()->GetComponent<CBulletLevelSubBullet>()) subBulletCount = level->_subBulletCount;
  ClearSubBullets();
}

void CBulletHoneycomb::OnCollisionEnter2D(const Collision2D&) {
  // Only the first contact counts; others queued in the same frame do not.
  // A comb already removed (by the turn-end button, in this frame) releases nothing.
  if (burst_ || gameObject()->GetComponent<CBulletCommon>()->removed()) return;
  burst_ = true;
  const Vec2 at = transform()->position();
  const int damage = gameObject()->GetComponent<CBulletCommon>()->_damage;
  // Each bee has its own template, so the shorter of count and list decides: a count of 5 with 3
  // templates releases 3.
  for (int i = 0; i < subBulletCount && static_cast<size_t>(i) < _bees.size(); ++i) {
    GameObject* bee = Instantiate(_bees[static_cast<size_t>(i)], at);
    if (!bee) continue;
    AddSubBullet(bee);
    // Replaces the damage from the bee's template with the comb's own.
    if (auto* common = bee->GetComponent<CBulletCommon>()) common->_damage = damage;
    // The sideways push may go either way, but the vertical one is always positive, so bees start
    // upward.
    if (auto* body = bee->GetComponent<Rigidbody2D>())
      body->AddForce({Random::Range(-150.0f, 150.0f), Random::Range(150.0f, 300.0f)});
  }
  if (auto* collider = gameObject()->GetComponent<Collider2D>()) collider->SetEnabled(false);
  // Only the picture is switched off; the comb stays active, so its removal timer still counts.
  if (GameObject* picture = _bulletImage.get()) picture->SetActive(false);
  transform()->SetPosition(kParking);
  if (auto* body = gameObject()->GetComponent<Rigidbody2D>()) {
    body->SetVelocity({0, 0});
    // Both axes are frozen, or gravity would pull the comb back down into the stage.
    body->SetFreezePositionX(true);
    body->SetFreezePositionY(true);
  }
}

void CBulletHoneycomb::BulletDestroyEffect() {
  if (auto* sound = CGameSoundManager::Instance()) sound->DynamiteBoom();
}

void CBulletHoneycomb::BulletTurnEnd() { EndTurnBySubBullets(*gameObject()->GetComponent<CBulletCommon>()); }

}  // namespace grumo
