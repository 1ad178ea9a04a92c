/*
 * Receives a reward icon at a tool's entry: either kind of contact leads to Arrive, which removes
 * the icon and redraws the entry.
 */
#include "game/lobby/CToolUIMoveEnd.h"

#include "engine/content/RefTraits.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/data/Tags.h"
#include "game/lobby/CToolInfo.h"

namespace grumo {

ENG_REGISTER(CToolUIMoveEnd)

void CToolUIMoveEnd::Reflect(TypeBuilder<CToolUIMoveEnd>& t) { t.field("_toolInfo", &CToolUIMoveEnd::_toolInfo); }

void CToolUIMoveEnd::OnTriggerEnter2D(Collider2D& other) { Arrive(other.gameObject()); }

void CToolUIMoveEnd::OnCollisionEnter2D(const Collision2D& c) { Arrive(c.gameObject); }

void CToolUIMoveEnd::Arrive(GameObject* other) {
  if (!other || !other->CompareTag(tags::kToolPrefab)) return;
  Destroy(other);
  // RefreshToolInfo draws from the saved counts, so a reward must be saved before its icon lands
  // to show here.
  if (CToolInfo* info = _toolInfo.get()) info->RefreshToolInfo();
}

}  // namespace grumo
