/*
 * Runs two routines side by side from Start: CountDown changes the picture each second, and Fuse
 * sets off the blast after _delayTime seconds. They share no state but _delayTime, so a missing
 * picture does not hold up the blast. Neither removes the cola; its debris comes from
 * BulletDestroyEffect, apart from the blast.
 */
#include "game/tools/CBulletCoke.h"

#include "engine/content/RefTraits.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/presentation/CGameSoundManager.h"
#include "game/tools/Blast.h"
#include "game/tools/CBulletLevelExplosion.h"
#include "game/tools/PieceBurst.h"
#include "game/tools/ToolTiming.h"

namespace grumo {

ENG_REGISTER(CBulletCoke)

namespace {
constexpr const char* kPictureName = "CokeImage";
}

void CBulletCoke::Reflect(TypeBuilder<CBulletCoke>& t) {
  using C = CBulletCoke;
  t.field("_cokePieceMain", &C::_cokePieceMain)
      .field("_cokePieceSide", &C::_cokePieceSide)
      .field("_delayTime", &C::_delayTime)
      .field("_bulletLevelExplosion", &C::_bulletLevelExplosion)
      .field("colliders", &C::colliders)
      .field("_explosionDir", &C::_explosionDir)
      .field("_rigidbody2d", &C::_rigidbody2d)
      .field("radius", &C::radius)
      .field("explosionDamage", &C::explosionDamage)
      .field("objectDamage", &C::objectDamage)
      .field("cokeImageNum", &C::cokeImageNum)
      .op("CokeImageChange", &C::CokeImageChange)
      .op("CokeExplosion", &C::CokeExplosion)
      .op("BulletDestroyEffect", &C::BulletDestroyEffect);
}

std::string CBulletCoke::CheckContent() const {
  if (_delayTime < 0) return "_delayTime must not be negative";
  if (_cokePieceMain.empty() || _cokePieceSide.empty())
    return "_cokePieceMain and _cokePieceSide need debris templates";
  return {};
}

// Level component and pictures can be looked up only on the built object, so they are checked here
// and not in CheckContent.
std::string CBulletCoke::CheckBuiltContent() const {
  if (!_bulletLevelExplosion.get()) return "_bulletLevelExplosion needs the tool's CBulletLevelExplosion";
  if (!Picture(1)) return "the cola needs a direct child \"CokeImage1\", the picture it shows first";
  return CheckRemovalAfter(*this, static_cast<float>(_delayTime), "the fuse _delayTime");
}

// Pictures are found by name, so Picture(2) looks for "CokeImage2" and gives null when there is no
// such child.
GameObject* CBulletCoke::Picture(int n) const {
  Transform* child = transform()->Find(kPictureName + std::to_string(n));
  return child ? child->gameObject() : nullptr;
}

void CBulletCoke::Awake() { _rigidbody2d = gameObject()->GetComponent<Rigidbody2D>(); }

void CBulletCoke::Start() {
  // Read before the fuse starts, since the blast uses this copy; without the component
  // explosionDamage keeps the value it has.
  if (auto* level = _bulletLevelExplosion.get()) explosionDamage = level->_explosionDamage;
  StartRoutine("CountDown", CountDown());
  StartRoutine("CokeExplosion", Fuse());
}

// The bound is inclusive: with _delayTime 3 a change is asked for at 1, 2, 3 and 4 seconds, the
// last one after the blast.
Routine CBulletCoke::CountDown() {
  for (int i = 0; i <= _delayTime; ++i) {
    co_await Wait(1.0f);
    CokeImageChange();
  }
}

Routine CBulletCoke::Fuse() {
  co_await Wait(static_cast<float>(_delayTime));
  CokeExplosion();
}

void CBulletCoke::CokeImageChange() {
  // The next picture is looked up before the shown one is hidden, so the last picture stays on and
  // cokeImageNum stops at its number.
  GameObject* next = Picture(cokeImageNum + 1);
  if (!next) return;
  if (GameObject* shown = Picture(cokeImageNum)) shown->SetActive(false);
  next->SetActive(true);
  cokeImageNum += 1;
}

void CBulletCoke::CokeExplosion() {
  Blast(BlastArea::At(transform()->position(), radius, explosionDamage, objectDamage), _explosionDir, colliders);
}

void CBulletCoke::OnCollisionEnter2D(const Collision2D&) {
  if (auto* sound = CGameSoundManager::Instance()) sound->BallHit();
}

void CBulletCoke::BulletDestroyEffect() {
  if (auto* sound = CGameSoundManager::Instance()) sound->CokeBoom();
  const Vec2 at = transform()->position();
  SpawnPiece(_cokePieceMain, at, PieceBurst{{0, 0}, {0, 0}, 1});
  // Drawn once before the loop, so that the number of side pieces is settled for the whole burst.
  const int sides = Random::Range(5, 8);
  for (int i = 0; i < sides; ++i) SpawnPiece(_cokePieceSide, at, PieceBurst{{-300, 300}, {0, 300}, 3});
}

}  // namespace grumo
