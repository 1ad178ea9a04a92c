/*
 * Drops water from a template at a fixed interval, in an endless coroutine that Start launches.
 */
#include "game/world/CBibcock.h"

#include "engine/content/RefTraits.h"

namespace grumo {

ENG_REGISTER(CBibcock)

void CBibcock::Reflect(TypeBuilder<CBibcock>& t) {
  t.field("_water", &CBibcock::_water)
      .field("_waterPos", &CBibcock::_waterPos)
      .field("_waterPopPeriod", &CBibcock::_waterPopPeriod);
}

std::string CBibcock::CheckContent() const {
  if (_water.empty()) return "_water needs a water-drop template";
  // The negated comparison also rejects NaN, which `<= 0` would let through.
  if (!(_waterPopPeriod > 0)) return "_waterPopPeriod must be above 0";
  return {};
}

void CBibcock::Start() { StartRoutine("Drip", Drip()); }

Routine CBibcock::Drip() {
  for (;;) {
    co_await Wait(_waterPopPeriod);
    // Resolved anew for each drop; without a position object, the tap's own position serves.
    const GameObject* at = _waterPos.get();
    Instantiate(_water, (at ? at : gameObject())->transform().position(), 0);
  }
}

}  // namespace grumo
