/*
 * Runs the statue in two phases, told apart by its collider's trigger flag. While it is a trigger,
 * each overlap deals blast damage; the first ground overlap makes it solid. From then on ground
 * collisions are counted, each swapping the shown picture, until the count passes maxBounce and
 * CBulletCommon removes the tool.
 */
#include "game/tools/CBulletStoneStatue.h"

#include <fmt/format.h>

#include "engine/content/RefTraits.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/data/Tags.h"
#include "game/presentation/CGameSoundManager.h"
#include "game/tools/Blast.h"
#include "game/tools/CBulletCommon.h"
#include "game/tools/PieceBurst.h"

namespace grumo {

ENG_REGISTER(CBulletStoneStatue)

void CBulletStoneStatue::Reflect(TypeBuilder<CBulletStoneStatue>& t) {
  using C = CBulletStoneStatue;
  t.field("_bulletImage", &C::_bulletImage)
      .field("_stoneStatuePieces", &C::_stoneStatuePieces)
      .field("explosionDir", &C::explosionDir)
      .field("unitDamage", &C::unitDamage)
      .field("objectDamage", &C::objectDamage)
      .field("maxBounce", &C::maxBounce)
      .field("currentBounce", &C::currentBounce)
      .op("BulletDestroyEffect", &C::BulletDestroyEffect);
}

std::string CBulletStoneStatue::CheckContent() const {
  // Pictures are indexed by the bounce count from 0 to maxBounce, so 4 bounces need 5 pictures.
  if (_bulletImage.size() < static_cast<size_t>(maxBounce) + 1)
    return fmt::format("_bulletImage has {} pictures; {} bounces need {}", _bulletImage.size(), maxBounce,
                       maxBounce + 1);
  return {};
}

void CBulletStoneStatue::OnTriggerEnter2D(Collider2D& other) {
  Collider2D* own = gameObject()->GetComponent<Collider2D>();
  // Only the falling, sensing statue crushes; once solid it bounces like any
  // body. What it reached in the frame it landed is still crushed.
  if (!own || (!own->isTrigger() && Time::frameCount != landedFrame_)) return;
  BlastArea blast = BlastArea::At(transform()->position(), 0, unitDamage, objectDamage);
  BlastCollider(other, blast, explosionDir);
  // The trigger test makes landing happen once: a second ground overlap in the same frame still
  // crushes but does not land or sound again.
  if (other.gameObject()->CompareTag(tags::kGround) && own->isTrigger()) {
    own->SetTrigger(false);
    // The trigger flag is now off, so this frame number is what lets further overlaps of the
    // landing frame past the early return.
    landedFrame_ = Time::frameCount;
    if (auto* sound = CGameSoundManager::Instance()) sound->StatueHit();
  }
}

void CBulletStoneStatue::OnCollisionEnter2D(const Collision2D& c) {
  if (!c.gameObject || !c.gameObject->CompareTag(tags::kGround)) return;
  currentBounce += 1;
  // With maxBounce 4, contacts 1 to 4 each show the next picture and the fifth removes the statue.
  if (currentBounce > maxBounce) {
    if (auto* common = gameObject()->GetComponent<CBulletCommon>()) common->DestroyBullet();
    return;
  }
  if (auto* sound = CGameSoundManager::Instance()) sound->StatueHit();
  auto show = [this](int i, bool on) {
    // The bounds test covers a list shorter than the bounces: the old picture is hidden and no new
    // one appears.
    if (i >= 0 && static_cast<size_t>(i) < _bulletImage.size())
      if (GameObject* picture = _bulletImage[static_cast<size_t>(i)].get()) picture->SetActive(on);
  };
  show(currentBounce - 1, false);
  show(currentBounce, true);
}

void CBulletStoneStatue::BulletDestroyEffect() {
  if (auto* sound = CGameSoundManager::Instance()) sound->StoneBoom();
  SpawnEveryPiece(_stoneStatuePieces, transform()->position());
}

}  // namespace grumo
