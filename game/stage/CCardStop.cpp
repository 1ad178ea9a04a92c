/*
 * Copies the stop marker from the card manager when the card wakes, then compares heights every
 * frame and zeroes the body's velocity while the card is above the marker.
 */
#include "game/stage/CCardStop.h"

#include "engine/content/RefTraits.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/stage/CCardManager.h"

namespace grumo {

ENG_REGISTER(CCardStop)

void CCardStop::Reflect(TypeBuilder<CCardStop>& t) { t.field("cardStopPos", &CCardStop::cardStopPos); }

void CCardStop::Awake() {
  // The manager's marker replaces any value the field already had; without a manager that value
  // stays.
  if (CCardManager* cm = CCardManager::Instance()) cardStopPos = cm->_cardStopPos;
}

void CCardStop::Update(float) {
  GameObject* stop = cardStopPos.get();
  if (!stop || transform()->position().y <= stop->transform().position().y) return;
  if (Rigidbody2D* body = gameObject()->GetComponent<Rigidbody2D>()) body->SetVelocity({0, 0});
}

}  // namespace grumo
