/*
 * Clears the pickup list at stage start, then destroys each item that enters its trigger.
 */
#include "game/world/CItemCollect.h"

#include "game/data/Tags.h"
#include "game/world/CCollectorView.h"
#include "game/world/CMtrlIndex.h"

namespace grumo {

ENG_REGISTER(CItemCollect)

void CItemCollect::Reflect(TypeBuilder<CItemCollect>& t) { t.field("_pickupMtrls", &CItemCollect::_pickupMtrls); }

void CItemCollect::Start() { _pickupMtrls.clear(); }

void CItemCollect::OnTriggerEnter2D(Collider2D& other) {
  // Only swallows the item; it was counted when its Grumo died.
  GameObject* o = other.gameObject();
  if (!o->CompareTag(tags::kItem)) return;
  // Both components are optional: without a view or a material number the item still disappears,
  // only without a report to the view.
  if (auto* view = gameObject()->GetComponent<CCollectorView>())
    if (auto* mtrl = o->GetComponent<CMtrlIndex>()) view->Arrive(mtrl->_mtrlIndex);
  Destroy(o);
}

}  // namespace grumo
