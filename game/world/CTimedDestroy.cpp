/*
 * Schedules the removal already in Awake, so the delay does not wait for Start.
 */
#include "game/world/CTimedDestroy.h"

namespace grumo {

ENG_REGISTER(CTimedDestroy)

void CTimedDestroy::Reflect(TypeBuilder<CTimedDestroy>& t) { t.field("_lifeTime", &CTimedDestroy::_lifeTime); }

void CTimedDestroy::Awake() { Destroy(gameObject(), _lifeTime); }

}  // namespace grumo
