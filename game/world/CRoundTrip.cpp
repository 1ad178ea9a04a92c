#include "game/world/CRoundTrip.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/data/Tags.h"
#include "game/world/Gadget.h"

namespace grumo {

ENG_REGISTER(CRoundTrip)

void CRoundTrip::Reflect(TypeBuilder<CRoundTrip>& t) {
  t.field("speed", &CRoundTrip::speed).field("goLeft", &CRoundTrip::goLeft);
}

std::string CRoundTrip::CheckBuiltContent() const {
  return HasTriggerArea(*gameObject())
             ? std::string()
             : "a shuttle platform needs a trigger area (a collider with isTrigger) of its own";
}

void CRoundTrip::Start() {
  auto* body = gameObject()->GetComponent<Rigidbody2D>();
  if (body && body->isKinematic()) body_ = body;
}

void CRoundTrip::Update(float dt) {
  // Along its own axis, so a turned platform shuttles along its slope.
  const Vec2 right = Rotate({1, 0}, transform()->rotation());
  const Vec2 dir = goLeft ? right * -1.0f : right;
  const float perSixtieth = dt * 60.0f;
  if (Rigidbody2D* body = body_.get()) {
    // A kinematic body carries what stands on it; it covers the same
    // distance per second as the moved position would.
    body->SetVelocity(dir * (speed * 60.0f));
    return;
  }
  transform()->SetPosition(transform()->position() + dir * (speed * perSixtieth));
}

void CRoundTrip::OnTriggerEnter2D(Collider2D& other) {
  if (other.gameObject() && other.gameObject()->tag == tags::kRoundTripBlock) goLeft = !goLeft;
}

}  // namespace grumo
