#pragma once
#include "engine/core/Subsystem.h"

namespace eng {

class Engine;

// Moves the fixed wall clock with game time at the start of every frame, so
// the frame's callbacks read a clock that includes the frame's time step.
class ClockSystem : public Subsystem {
 public:
  explicit ClockSystem(Engine&) {}
  void Input() override;
};

}  // namespace eng
