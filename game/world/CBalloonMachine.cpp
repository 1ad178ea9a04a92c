/*
 * Releases balloons from a template at a steady period, in a routine started once; CheckContent
 * covers the template and the period that the endless loop depends on.
 */
#include "game/world/CBalloonMachine.h"

#include "engine/content/RefTraits.h"

namespace grumo {

ENG_REGISTER(CBalloonMachine)

void CBalloonMachine::Reflect(TypeBuilder<CBalloonMachine>& t) {
  t.field("_balloon", &CBalloonMachine::_balloon)
      .field("_balloonPos", &CBalloonMachine::_balloonPos)
      .field("_balloonPopPeriod", &CBalloonMachine::_balloonPopPeriod);
}

std::string CBalloonMachine::CheckContent() const {
  if (_balloon.empty()) return "_balloon needs a balloon template";
  // The negated test also rejects a NaN period, which `<= 0` would let through.
  if (!(_balloonPopPeriod > 0)) return "_balloonPopPeriod must be above 0";
  return {};
}

void CBalloonMachine::Start() { StartRoutine("Produce", Produce()); }

Routine CBalloonMachine::Produce() {
  for (;;) {
    // The wait comes first: with a period of 3, balloons appear 3, 6 and 9 seconds after the
    // start.
    co_await Wait(_balloonPopPeriod);
    // The marker is looked up anew each round; if it is gone or unset, the machine's own position
    // is used.
    const GameObject* at = _balloonPos.get();
    Instantiate(_balloon, (at ? at : gameObject())->transform().position(), 0);
  }
}

}  // namespace grumo
