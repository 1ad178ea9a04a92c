/*
 * Lets a ghost seize and carry one Grumo. A trigger contact calls Grab, FixedUpdate draws the
 * victim along, and GrabGrumoOff releases it. targetGrumo remembers the victim even after release,
 * while grabGrumo tells whether carrying is active. Wall contact and BulletTurnEnd both release
 * before removal, since the Grumo would otherwise be left without collider or gravity.
 */
#include "game/tools/CBulletGhost.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/content/RefTraits.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/Tags.h"
#include "game/presentation/CGameSoundManager.h"
#include "game/stage/CInputShot.h"
#include "game/tools/CBulletCommon.h"
#include "game/tools/CBulletLevelPecentDamage.h"
#include "game/world/CUnitHp.h"

namespace grumo {

ENG_REGISTER(CBulletGhost)

void CBulletGhost::Reflect(TypeBuilder<CBulletGhost>& t) {
  using C = CBulletGhost;
  t.field("_dieEffectPrefab", &C::_dieEffectPrefab)
      .field("targetGrumo", &C::targetGrumo)
      .field("grabGrumo", &C::grabGrumo)
      .op("GrabGrumoOff", &C::GrabGrumoOff)
      .op("BulletDestroyEffect", &C::BulletDestroyEffect)
      .op("BulletTurnEnd", &C::BulletTurnEnd);
}

int CBulletGhost::GrabShare(int percent, int maxHp, int curHp) {
  // For 30 percent of a maximum of 5 the share is 1.5, rounded up to 2. With 5 points left it
  // takes 2; with 2 left it is cut to 1; with 1 left it takes nothing.
  float share = std::ceil(static_cast<float>(percent) / 100.0f * static_cast<float>(maxHp));
  if (share >= static_cast<float>(curHp)) share = static_cast<float>(curHp - 1);
  return static_cast<int>(share);
}

void CBulletGhost::Start() {
  if (auto* sound = CGameSoundManager::Instance()) sound->GhostPop();
  // Thrown to the right half of the stage, it looks the way it drifts.
  if (CInputShot::PointerWorldX() > 0)
    if (auto* picture = gameObject()->GetComponentInChildren<SpriteRenderer>(true)) picture->SetFlipX(true);
}

void CBulletGhost::OnTriggerEnter2D(Collider2D& other) {
  GameObject* g = other.gameObject();
  auto* common = gameObject()->GetComponent<CBulletCommon>();
  // A ghost removed in this frame grabs nothing: it could never let go.
  if (!g || !common || common->removed()) return;
  if (g->CompareTag(tags::kGrumo)) {
    // The target is not cleared on release, so the ghost does not grab a second Grumo while the
    // first exists.
    if (!targetGrumo.get()) Grab(*g);
  } else if (g->CompareTag(tags::kRoof) || g->CompareTag(tags::kWall)) {
    // Does nothing when no Grumo is held, so an empty ghost is simply removed.
    GrabGrumoOff();
    common->DestroyBullet();
  }
}

void CBulletGhost::Grab(GameObject& grumo) {
  grabGrumo = true;
  targetGrumo = &grumo;
  if (auto* anim = grumo.GetComponentInChildren<Animator>()) anim->SetBool("Scare", true);
  auto* grumoBody = grumo.GetComponent<Rigidbody2D>();
  if (grumoBody) grumoBody->SetGravityScale(0);
  if (auto* hp = grumo.GetComponent<CUnitHp>()) {
    auto* level = gameObject()->GetComponent<CBulletLevelPecentDamage>();
    // Without a level component the percentage is 0 and a living Grumo loses nothing.
    hp->EtcDamage(GrabShare(level ? level->_percentDamage : 0, hp->_maxHp, hp->_curHp));
  }
  // With its collider off the Grumo can be drawn through blocks without hitting them.
  if (auto* collider = grumo.GetComponent<Collider2D>()) collider->SetEnabled(false);
  if (auto* body = gameObject()->GetComponent<Rigidbody2D>()) {
    body->SetVelocity({0, 0});
    // A negative scale reverses gravity, so the ghost rises from rest with its victim.
    body->SetGravityScale(-0.5f);
  }
}

void CBulletGhost::FixedUpdate(float) {
  if (!grabGrumo) return;
  GameObject* grumo = targetGrumo.get();
  if (!grumo) return;
  const Vec2 from = grumo->transform().position(), to = transform()->position();
  const Vec2 d = to - from;
  const float len = d.Length();
  // From 5 units away, with the ghost at rest, the gap shrinks to 3, then 1, then closes. The
  // first branch also covers a distance of zero, which must not reach the division.
  grumo->transform().SetPosition(len <= kCarryStep ? to : from + d * (kCarryStep / len));
}

void CBulletGhost::GrabGrumoOff() {
  GameObject* grumo = targetGrumo.get();
  if (!grabGrumo || !grumo) return;
  grabGrumo = false;
  if (auto* collider = grumo->GetComponent<Collider2D>()) collider->SetEnabled(true);
  if (auto* body = grumo->GetComponent<Rigidbody2D>()) body->SetGravityScale(1);
}

void CBulletGhost::BulletDestroyEffect() {
  GameObject* effect = Instantiate(_dieEffectPrefab, transform()->position());
  if (!effect) return;
  if (auto* anim = effect->GetComponent<Animator>()) anim->SetTrigger("Disappear");
  Destroy(effect, 1);
}

// Because this class registers the operation, CBulletCommon leaves the button to it, so the
// removal has to be requested here.
void CBulletGhost::BulletTurnEnd() {
  GrabGrumoOff();
  if (auto* common = gameObject()->GetComponent<CBulletCommon>()) common->DestroyBullet();
}

}  // namespace grumo
