/*
 * Runs the magnet on three routines begun together in Start: one shows the countdown, one switches
 * the pull on after _delayTime, and one gives falling damage back after the tool's _destroyTime.
 * _gravityOn joins them to the physics step: until SwitchOn sets it, OnGravity returns at once.
 * While it is set, each step finds the colliders in range afresh, turns falling damage off on what
 * it holds and steers it to the centre.
 */
#include "game/tools/CBulletMagnet.h"

#include "engine/anim/Animator.h"
#include "engine/content/RefTraits.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/WorldText.h"
#include "game/data/Tags.h"
#include "game/presentation/CGameSoundManager.h"
#include "game/tools/CBulletCommon.h"
#include "game/tools/CBulletLevelRedius.h"
#include "game/tools/ToolTiming.h"
#include "game/world/CMDestroyObject.h"
#include "game/world/CUnitHp.h"

namespace grumo {

ENG_REGISTER(CBulletMagnet)

namespace {
constexpr float kRingPerRadius = 2.5f;  // the ring's picture is 0.8 units across: 2.5 x radius spans the circle

// The overlap query filters by distance alone, so this tag list decides what may be moved; other
// tools and plain ground stay put unless they carry one of these tags.
bool Pulled(const std::string& tag) {
  return tag == tags::kGrumo || tag == tags::kMovingObject || tag == tags::kMovingBgObject ||
         tag == tags::kDropObject || tag == tags::kMDestroyObject;
}
}  // namespace

void CBulletMagnet::Reflect(TypeBuilder<CBulletMagnet>& t) {
  using C = CBulletMagnet;
  t.field("colliders", &C::colliders)
      .field("_customGravity", &C::_customGravity)
      .field("_animator", &C::_animator)
      .field("_rigidbody2d", &C::_rigidbody2d)
      .field("_remineTimeText", &C::_remineTimeText)
      .field("_delayTime", &C::_delayTime)
      .field("_bulletLevelRedius", &C::_bulletLevelRedius)
      .field("_gravityRange", &C::_gravityRange)
      .field("_radius", &C::_radius)
      .field("_gravityOn", &C::_gravityOn)
      .op("OnGravity", &C::OnGravity)
      .op("GravityDamageOn", &C::GravityDamageOn)
      .op("BulletTurnEnd", &C::BulletTurnEnd)
      .op("BulletDestroyEffect", &C::BulletDestroyEffect);
}

std::string CBulletMagnet::CheckBuiltContent() const {
  if (_delayTime < 0) return "_delayTime must not be negative";
  if (!_bulletLevelRedius.get()) return "_bulletLevelRedius needs the tool's CBulletLevelRedius";
  Transform* image = transform()->Find("BulletImage");
  if (!image || !image->gameObject()->GetComponent<Animator>())
    return "the magnet needs a child \"BulletImage\" with an Animator (its bool \"OnGravity\")";
  if (!_gravityRange.get()) return "_gravityRange needs the ring that shows the pull area";
  return CheckRemovalAfter(*this, static_cast<float>(_delayTime), "_delayTime", true);
}

void CBulletMagnet::Awake() {
  // A wired _animator is kept when there is no such child; when there is one, its component
  // replaces the wired value.
  if (Transform* image = transform()->Find("BulletImage")) _animator = image->gameObject()->GetComponent<Animator>();
  _rigidbody2d = gameObject()->GetComponent<Rigidbody2D>();
}

void CBulletMagnet::Start() {
  StartRoutine("GravityOn", SwitchOn());
  StartRoutine("CountDown", CountDown());
  StartRoutine("GravityDamageOn", RestoreDamage());
  // The level component must have resolved redius by now, since the value is copied once and later
  // changes to it are not seen.
  if (auto* level = _bulletLevelRedius.get()) _radius = level->redius;
}

Routine CBulletMagnet::CountDown() {
  int remaining = _delayTime;
  // The loop runs _delayTime + 1 times so that zero is shown too: with 2 the text reads 2, 1, 0, a
  // second each, and the pull starts about when 0 appears.
  for (int i = 0; i <= _delayTime; ++i) {
    if (WorldText* text = _remineTimeText.get()) text->SetText(std::to_string(remaining));
    co_await Wait(1.0f);
    remaining -= 1;
  }
}

Routine CBulletMagnet::SwitchOn() {
  co_await Wait(static_cast<float>(_delayTime));
  if (auto* sound = CGameSoundManager::Instance()) sound->MagnetOn();
  _gravityOn = true;
  // Cancels the motion left from the throw, so that the pull starts from a magnet at rest. The
  // body is not frozen and can still be pushed afterwards.
  if (Rigidbody2D* body = _rigidbody2d.get()) body->SetVelocity({0, 0});
  if (Animator* anim = _animator.get()) anim->SetBool("OnGravity", true);
  // A radius of 2 gives a scale of 5, and 5 x 0.8 units is 4 across, the diameter of the pull
  // circle.
  if (GameObject* ring = _gravityRange.get())
    ring->transform().SetLocalScale({_radius * kRingPerRadius, _radius * kRingPerRadius});
}

Routine CBulletMagnet::RestoreDamage() {
  auto* common = gameObject()->GetComponent<CBulletCommon>();
  // The wait length is read once, before the wait starts; without a CBulletCommon it is 0.
  co_await Wait(common ? common->_destroyTime : 0.0f);
  GravityDamageOn();
}

void CBulletMagnet::FixedUpdate(float) { OnGravity(); }

void CBulletMagnet::OnGravity() {
  if (!_gravityOn) return;
  const Vec2 centre = transform()->position();
  colliders.clear();
  // The list is rebuilt at each step, so something that has left the circle is no longer steered,
  // though its falling damage stays off until GravityDamageOn.
  for (Collider2D* c : Physics2D::OverlapCircleAll(centre, _radius)) colliders.emplace_back(c);
  for (const Ref<Collider2D>& ref : colliders) {
    Collider2D* c = ref.get();
    GameObject* go = c ? c->gameObject() : nullptr;
    if (!go || !Pulled(go->tag)) continue;
    Rigidbody2D* body = go->GetComponent<Rigidbody2D>();
    if (!body) continue;
    if (auto* hp = go->GetComponent<CUnitHp>()) hp->_gravityDamageOn = false;
    else if (auto* block = go->GetComponent<CMDestroyObject>()) block->_gravityDamageOn = false;
    // The offset itself serves as the velocity: a unit 5 units away moves at speed 5, one 0.5 away
    // at 0.5. Things therefore slow down as they near the centre and hover there, because whatever
    // gravity added since the last step is overwritten.
    _customGravity = centre - go->transform().position();
    body->SetVelocity(_customGravity);
  }
}

// Searches by tag through the whole stage instead of using colliders, which holds just the last
// step's finds and would miss units that were pulled earlier and have drifted out.
void CBulletMagnet::GravityDamageOn() {
  Engine& engine = gameObject()->engine();
  for (const char* tag : {tags::kGrumo, tags::kMovingObject, tags::kDropObject})
    for (GameObject* go : engine.FindGameObjectsWithTag(tag))
      if (auto* hp = go->GetComponent<CUnitHp>()) hp->_gravityDamageOn = true;
  for (GameObject* go : engine.FindGameObjectsWithTag(tags::kMDestroyObject))
    if (auto* block = go->GetComponent<CMDestroyObject>()) block->_gravityDamageOn = true;
}

void CBulletMagnet::BulletTurnEnd() {
  GravityDamageOn();
  if (auto* common = gameObject()->GetComponent<CBulletCommon>()) common->DestroyBullet();
}

void CBulletMagnet::OnCollisionEnter2D(const Collision2D&) {
  if (auto* sound = CGameSoundManager::Instance()) sound->SpikeHit();
}

void CBulletMagnet::BulletDestroyEffect() {
  // Removal waits for the frame's end; a pull step still due in this frame
  // would hold units again after their falling damage came back on.
  _gravityOn = false;
  if (auto* sound = CGameSoundManager::Instance()) sound->MagnetOnStop();
}

}  // namespace grumo
