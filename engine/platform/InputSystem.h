#pragma once
#include "engine/core/Subsystem.h"

namespace eng {

class Engine;

// Ends the frame for the key state: a press is seen by exactly one frame.
class InputSystem : public Subsystem {
 public:
  explicit InputSystem(Engine&) {}
  void EndOfFrame() override;
};

}  // namespace eng
