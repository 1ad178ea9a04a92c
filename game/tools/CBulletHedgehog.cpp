/*
 * Stops a flying hedgehog in mid-air and fires its thorns in timed volleys. Start copies the thorn
 * count of the level and starts FireThorn, which puts each thorn on the shared list through
 * AddSubBullet. CheckBuiltContent holds the level counts to what those volleys can produce. The
 * turn-end button cuts this short through BulletTurnEnd, which removes the tool and then the
 * listed thorns.
 */
#include "game/tools/CBulletHedgehog.h"

#include <fmt/format.h>

#include "engine/content/RefTraits.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/CGameSoundManager.h"
#include "game/tools/CBulletCommon.h"
#include "game/tools/CBulletLevelSubBullet.h"
#include "game/tools/CBulletSubHedgehog.h"
#include "game/tools/SubBullets.h"

namespace grumo {

ENG_REGISTER(CBulletHedgehog)

void CBulletHedgehog::Reflect(TypeBuilder<CBulletHedgehog>& t) {
  using C = CBulletHedgehog;
  t.field("_nakedPrefab", &C::_nakedPrefab)
      .field("_shotPoses", &C::_shotPoses)
      .field("_subBulletPrefab", &C::_subBulletPrefab)
      .field("_shotDelayTime", &C::_shotDelayTime)
      .field("subBulletCount", &C::subBulletCount)
      .field("rigidbody", &C::rigidbody)
      .op("BulletDestroyEffect", &C::BulletDestroyEffect)
      .op("BulletTurnEnd", &C::BulletTurnEnd);
}

// Each volley fires one thorn per shot position, count ÷ 6 volleys: the tool
// waits for `count` thorns, so a count the volleys cannot make would never
// end its turn.
std::string CBulletHedgehog::CheckBuiltContent() const {
  if (!_subBulletPrefab.tpl) return "_subBulletPrefab names no thorn template";
  if (_shotPoses.empty()) return "_shotPoses needs at least one shot position";
  for (size_t i = 0; i < _shotPoses.size(); ++i)
    if (!_shotPoses[i].get()) return fmt::format("_shotPoses/{} names no object", i);
  auto* level = gameObject()->GetComponent<CBulletLevelSubBullet>();
  if (!level) return "the hedgehog needs a CBulletLevelSubBullet beside it for its thorn counts";
  const int poses = static_cast<int>(_shotPoses.size());
  // Every level's count is checked, not just the current one, so a bad entry shows up before a
  // player reaches that level.
  for (size_t i = 0; i < level->_subBulletCounts.size(); ++i) {
    const int count = level->_subBulletCounts[i];
    // The division drops the remainder first. With 6 positions a count of 12 gives 2 volleys and
    // 12 thorns and passes, while 14 also gives 12 and is rejected. With 5 positions even 12
    // fails, since only 10 are fired.
    const int fired = count / kThornsPerVolley * poses;
    if (fired != count)
      return fmt::format(
          "_subBulletCounts/{} is {} thorns, but {} volleys of {} shot positions fire {}: the turn would never end "
          "(with {} shot positions every count must be a multiple of {})",
          i, count, count / kThornsPerVolley, poses, fired, kThornsPerVolley, kThornsPerVolley);
  }
  return {};
}

void CBulletHedgehog::Start() {
  if (auto* level = gameObject()->GetComponent<CBulletLevelSubBullet>()) subBulletCount = level->_subBulletCount;
  rigidbody = gameObject()->GetComponent<Rigidbody2D>();
  StartRoutine("FireThorn", FireThorn());
  ClearSubBullets();
}

void CBulletHedgehog::OnCollisionEnter2D(const Collision2D&) {
  if (auto* sound = CGameSoundManager::Instance()) sound->BallHit();
}

Routine CBulletHedgehog::FireThorn() {
  co_await Wait(_shotDelayTime);
  if (Rigidbody2D* body = rigidbody.get()) {
    // Without velocity and gravity the body hangs at the point from which it fires.
    body->SetVelocity({0, 0});
    body->SetGravityScale(0);
  }
  // With its collider off the hedgehog cannot be struck by the thorns that appear around it.
  if (auto* collider = gameObject()->GetComponent<Collider2D>()) collider->SetEnabled(false);
  co_await Wait(0.3f);
  // Cleared again right before the first volley, so the thorns below start on a fresh list.
  ClearSubBullets();
  for (int v = 0; v < subBulletCount / kThornsPerVolley; ++v) {
    // Removed by the turn-end button in this frame: no more volleys.
    if (auto* common = gameObject()->GetComponent<CBulletCommon>(); !common || common->removed()) co_return;
    if (auto* sound = CGameSoundManager::Instance()) sound->HeigehogFire();
    const Vec2 centre = transform()->position();
    for (const Handle<GameObject>& pose : _shotPoses) {
      GameObject* p = pose.get();
      if (!p) continue;
      const Vec2 at = p->transform().position();
      GameObject* thorn = Instantiate(_subBulletPrefab, at, p->transform().rotation());
      if (!thorn) continue;
      // Points from the hedgehog's centre out through the shot position: a centre of (2, 3) and a
      // position of (2, 4) give (0, 1). The length is not normalised.
      if (auto* sub = thorn->GetComponent<CBulletSubHedgehog>()) sub->direction = at - centre;
      AddSubBullet(thorn);
    }
    co_await Wait(0.2f);
  }
  // Only the picture is swapped. The object itself stays, because this routine does not remove it.
  if (auto* picture = gameObject()->GetComponentInChildren<SpriteRenderer>()) picture->SetEnabled(false);
  if (GameObject* naked = Instantiate(_nakedPrefab, transform()->position())) Destroy(naked, 3);
}

void CBulletHedgehog::BulletTurnEnd() {
  // The tool goes first, so if removing a thorn leads back to its DestroyBullet, that call finds
  // it already removed and the turn is not checked twice.
  if (auto* common = gameObject()->GetComponent<CBulletCommon>()) common->DestroyBullet();
  for (GameObject* thorn : TakeSubBullets())
    if (auto* sub = thorn->GetComponent<CBulletSubHedgehog>()) sub->DestroyBullet();
}

}  // namespace grumo
