#pragma once
#include "game/lobby/CLobbyIconMove.h"

namespace grumo {

// The flight of a reward icon to the marked place in the tool list.
class CToolUIMove : public CLobbyIconMove {
  ENG_COMPONENT(CToolUIMove)
 protected:
  const char* DestinationTag() const override;

 private:
  static void Reflect(TypeBuilder<CToolUIMove>& t) { t.base<CLobbyIconMove>(); }
};

}  // namespace grumo
