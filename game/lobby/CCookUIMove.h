#pragma once
#include "game/lobby/CLobbyIconMove.h"

namespace grumo {

// The flight of a cooked dish to the dish landing point.
class CCookUIMove : public CLobbyIconMove {
  ENG_COMPONENT(CCookUIMove)
 protected:
  const char* DestinationTag() const override;

 private:
  static void Reflect(TypeBuilder<CCookUIMove>& t) { t.base<CLobbyIconMove>(); }
};

}  // namespace grumo
