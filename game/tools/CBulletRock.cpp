/*
 * Counts the rock's hits, swaps its crack picture at each, and breaks it into small rocks at the
 * last. Start must have copied the level's release count before Split uses it. After the split the
 * rock object stays in the stage, hidden and without a collider, while the pieces listed through
 * AddSubBullet carry on.
 */
#include "game/tools/CBulletRock.h"

#include <fmt/format.h>

#include "engine/content/RefTraits.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/presentation/CGameSoundManager.h"
#include "game/tools/CBulletCommon.h"
#include "game/tools/CBulletLevelSubBullet.h"
#include "game/tools/PieceBurst.h"
#include "game/tools/SubBullets.h"

namespace grumo {

ENG_REGISTER(CBulletRock)

void CBulletRock::Reflect(TypeBuilder<CBulletRock>& t) {
  using C = CBulletRock;
  t.field("_subRocks", &C::_subRocks)
      .field("_bulletImage", &C::_bulletImage)
      .field("subBulletCount", &C::subBulletCount)
      .field("maxHitCount", &C::maxHitCount)
      .field("currentHitCount", &C::currentHitCount)
      .op("BulletDestroyEffect", &C::BulletDestroyEffect)
      .op("BulletTurnEnd", &C::BulletTurnEnd);
}

std::string CBulletRock::CheckBuiltContent() const {
  if (maxHitCount < 1) return "maxHitCount must be at least 1";
  // Picture 0 shows before any hit and each hit but the last moves one on, so three hits use
  // pictures 0, 1 and 2.
  if (_bulletImage.size() < static_cast<size_t>(maxHitCount))
    return fmt::format("_bulletImage has {} pictures; {} hits need {}", _bulletImage.size(), maxHitCount, maxHitCount);
  for (size_t i = 0; i < _bulletImage.size(); ++i)
    if (!_bulletImage[i].get()) return fmt::format("_bulletImage/{} names no picture", i);
  return CheckSubBulletTemplates(*gameObject(), "_subRocks", _subRocks);
}

void CBulletRock::Start() {
  if (auto* level = gameObject()->GetComponent<CBulletLevelSubBullet>()) subBulletCount = level->_subBulletCount;
  // Empties the list of secondary objects before this rock's split adds its own.
  ClearSubBullets();
}

void CBulletRock::ShowImage(int i, bool on) {
  if (i >= 0 && static_cast<size_t>(i) < _bulletImage.size())
    if (GameObject* picture = _bulletImage[static_cast<size_t>(i)].get()) picture->SetActive(on);
}

void CBulletRock::OnCollisionEnter2D(const Collision2D&) {
  // Contacts queued in the frame of the split are the collider's last.
  // A rock already removed (by the turn-end button, in this frame) splits no more.
  if (split_ || gameObject()->GetComponent<CBulletCommon>()->removed()) return;
  if (auto* sound = CGameSoundManager::Instance()) sound->RockHit();
  currentHitCount += 1;
  // With maxHitCount 3, hit 1 swaps picture 0 for 1, hit 2 swaps 1 for 2, and hit 3 falls through
  // to Split, which hides picture 2.
  if (currentHitCount < maxHitCount) {
    ShowImage(currentHitCount - 1, false);
    ShowImage(currentHitCount, true);
    return;
  }
  Split();
}

void CBulletRock::Split() {
  // Set first, so that a contact still to be delivered cannot split the rock twice.
  split_ = true;
  const Vec2 at = transform()->position();
  const int damage = gameObject()->GetComponent<CBulletCommon>()->_damage;
  // Bounded by the template list as well as the level's count, so the index stays valid if the two
  // disagree.
  for (int i = 0; i < subBulletCount && static_cast<size_t>(i) < _subRocks.size(); ++i) {
    GameObject* piece = Instantiate(_subRocks[static_cast<size_t>(i)], at, Random::Range(0.0f, 360.0f));
    if (!piece) continue;
    AddSubBullet(piece);
    // Each small rock deals the main rock's full damage; it is not shared out among them.
    if (auto* common = piece->GetComponent<CBulletCommon>()) common->_damage = damage;
    if (auto* body = piece->GetComponent<Rigidbody2D>())
      body->AddForce({Random::Range(-150.0f, 150.0f), Random::Range(150.0f, 300.0f)});
  }
  if (auto* body = gameObject()->GetComponent<Rigidbody2D>()) {
    // With its collider off nothing would hold the rock up, so its position is frozen to keep it
    // from falling while the pieces are out.
    body->SetFreezePositionX(true);
    body->SetFreezePositionY(true);
  }
  if (auto* collider = gameObject()->GetComponent<Collider2D>()) collider->SetEnabled(false);
  ShowImage(maxHitCount - 1, false);
}

// The CBulletCommon is dereferenced unchecked: the rock must carry one, here as in the collision
// and split code.
void CBulletRock::BulletTurnEnd() { EndTurnBySubBullets(*gameObject()->GetComponent<CBulletCommon>()); }

}  // namespace grumo
