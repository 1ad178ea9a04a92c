/*
 * Funnels trigger and collision contacts into Arrive, which removes the trip icon, switches this
 * object off and loads the "Play" scene.
 */
#include "game/lobby/CTripUIMoveEnd.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/data/Tags.h"

namespace grumo {

ENG_REGISTER(CTripUIMoveEnd)

void CTripUIMoveEnd::OnTriggerEnter2D(Collider2D& other) { Arrive(other.gameObject()); }

void CTripUIMoveEnd::OnCollisionEnter2D(const Collision2D& c) { Arrive(c.gameObject); }

void CTripUIMoveEnd::Arrive(GameObject* other) {
  // Contacts with anything not tagged as the trip icon are ignored.
  if (!other || !other->CompareTag(tags::kTripPrefab)) return;
  Destroy(other);
  gameObject()->SetActive(false);
  gameObject()->engine().LoadScene("Play");
}

}  // namespace grumo
