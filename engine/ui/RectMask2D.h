#pragma once
#include "engine/core/Component.h"

namespace eng {

// Clips drawing and presses of everything below its object to its rect (the
// viewport of a scroll list). Clipping uses the rect's screen bounds.
class RectMask2D : public Component {
  ENG_COMPONENT(RectMask2D)
 private:
  static void Reflect(TypeBuilder<RectMask2D>&) {}
};

}  // namespace eng
