/*
 * Pushes tagged bodies inside its trigger area while switched on. Start prepares the force and the
 * matching look, OnTriggerStay2D applies that force, and a bullet-tagged collision flips the
 * switch both of them read.
 */
#include "game/world/CFan.h"

#include "engine/content/RefTraits.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/data/Tags.h"
#include "game/world/Gadget.h"

namespace grumo {

ENG_REGISTER(CFan)

void CFan::Reflect(TypeBuilder<CFan>& t) {
  t.field("windPower", &CFan::windPower)
      .field("_fanOn", &CFan::_fanOn)
      .field("windDir", &CFan::windDir)
      .field("animator", &CFan::animator);
}

std::string CFan::CheckBuiltContent() const {
  return HasTriggerArea(*gameObject()) ? std::string()
                                       : "a fan needs a trigger area (a collider with isTrigger) of its own";
}

void CFan::Start() {
  animator = gameObject()->GetComponent<Animator>();
  // Computed once: OnTriggerStay2D reads windDir, so changing windPower after Start does not alter
  // the push.
  windDir = {windPower, 0};
  // The look follows the switch it starts with.
  if (_fanOn)
    if (Animator* a = animator.get()) a->SetTrigger("FanOn");
}

void CFan::OnTriggerStay2D(Collider2D& other) {
  if (!_fanOn) return;
  GameObject* go = other.gameObject();
  if (!go || !BlownByFan(go->tag)) return;
  // The force goes to the body the collider is attached to; a collider without one is skipped.
  if (Rigidbody2D* body = other.attachedRigidbody()) body->AddForce(windDir);
}

void CFan::OnCollisionEnter2D(const Collision2D& c) {
  if (!c.gameObject || c.gameObject->tag != tags::kBullet) return;
  // The trigger follows the state before the flip: a running fan gets "FanOff".
  const bool wasOn = _fanOn;
  _fanOn = !_fanOn;
  if (Animator* a = animator.get()) a->SetTrigger(wasOn ? "FanOff" : "FanOn");
}

}  // namespace grumo
