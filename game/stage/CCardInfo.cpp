/*
 * Registers a component whose one field, cardIdentity, is open to reflection.
 */
#include "game/stage/CCardInfo.h"

#include "engine/content/RefTraits.h"

namespace grumo {

ENG_REGISTER(CCardInfo)

void CCardInfo::Reflect(TypeBuilder<CCardInfo>& t) { t.field("cardIdentity", &CCardInfo::cardIdentity); }

}  // namespace grumo
