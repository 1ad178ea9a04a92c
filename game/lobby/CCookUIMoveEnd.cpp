/*
 * Receives dishes through either a trigger or a solid collision and handles both in Arrive.
 * Objects without the dish tag are ignored.
 */
#include "game/lobby/CCookUIMoveEnd.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/data/Tags.h"
#include "game/lobby/CMenuSelectManager.h"
#include "game/lobby/CTimeManager.h"

namespace grumo {

ENG_REGISTER(CCookUIMoveEnd)

void CCookUIMoveEnd::Reflect(TypeBuilder<CCookUIMoveEnd>&) {}

void CCookUIMoveEnd::OnTriggerEnter2D(Collider2D& other) { Arrive(other.gameObject()); }

void CCookUIMoveEnd::OnCollisionEnter2D(const Collision2D& c) { Arrive(c.gameObject); }

void CCookUIMoveEnd::Arrive(GameObject* other) {
  if (!other || !other->CompareTag(tags::kCookPrefab)) return;
  // Comes before the menu check so that the dish disappears even when there is no menu to update.
  Destroy(other);
  CMenuSelectManager* menu = CMenuSelectManager::Instance();
  if (!menu) return;
  menu->RefreshLevel();
  if (menu->levelUpShowReadyOn) {
    menu->OpenWindow("levelUp");
    if (CTimeManager* tm = CTimeManager::Instance()) tm->HeartInfoRefresh();
    // Lowered once the window is opened, so the next dish does not open it again.
    menu->levelUpShowReadyOn = false;
  }
}

}  // namespace grumo
