/*
 * Checks that the number lies within 1 to 21, both ends included, so 0 and 22 are reported.
 */
#include "game/world/CMtrlIndex.h"

namespace grumo {

ENG_REGISTER(CMtrlIndex)

void CMtrlIndex::Reflect(TypeBuilder<CMtrlIndex>& t) { t.field("_mtrlIndex", &CMtrlIndex::_mtrlIndex); }

std::string CMtrlIndex::CheckContent() const {
  if (_mtrlIndex < 1 || _mtrlIndex > 21) return "_mtrlIndex must be a material number from 1 to 21";
  return {};
}

}  // namespace grumo
