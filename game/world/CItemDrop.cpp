/*
 * Accepts a table of only null entries but rejects an empty one, which leaves nothing to draw.
 */
#include "game/world/CItemDrop.h"

namespace grumo {

ENG_REGISTER(CItemDrop)

void CItemDrop::Reflect(TypeBuilder<CItemDrop>& t) { t.field("_dropItems", &CItemDrop::_dropItems); }

std::string CItemDrop::CheckContent() const {
  if (_dropItems.empty()) return "_dropItems needs at least one entry (null for no drop)";
  return {};
}

}  // namespace grumo
