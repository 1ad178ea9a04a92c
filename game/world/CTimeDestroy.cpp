/*
 * Schedules the removal in Start, so the delay does not count from Awake.
 */
#include "game/world/CTimeDestroy.h"

namespace grumo {

ENG_REGISTER(CTimeDestroy)

void CTimeDestroy::Reflect(TypeBuilder<CTimeDestroy>& t) { t.field("_delayTime", &CTimeDestroy::_delayTime); }

void CTimeDestroy::Start() { Destroy(gameObject(), _delayTime); }

}  // namespace grumo
