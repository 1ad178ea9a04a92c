/*
 * Ends a reward icon's flight at the heart: trigger and collision contacts both lead to Arrive,
 * which removes the icon and has CTimeManager refresh the hearts.
 */
#include "game/lobby/CToolHUIMoveEnd.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/data/Tags.h"
#include "game/lobby/CTimeManager.h"

namespace grumo {

ENG_REGISTER(CToolHUIMoveEnd)

void CToolHUIMoveEnd::Reflect(TypeBuilder<CToolHUIMoveEnd>&) {}

void CToolHUIMoveEnd::OnTriggerEnter2D(Collider2D& other) { Arrive(other.gameObject()); }

void CToolHUIMoveEnd::OnCollisionEnter2D(const Collision2D& c) { Arrive(c.gameObject); }

void CToolHUIMoveEnd::Arrive(GameObject* other) {
  // Contacts without the icon tag change nothing, so the place stays active until an icon lands.
  if (!other || !other->CompareTag(tags::kToolPrefab)) return;
  Destroy(other);
  if (CTimeManager* tm = CTimeManager::Instance()) tm->HeartInfoRefresh();
  gameObject()->SetActive(false);
}

}  // namespace grumo
