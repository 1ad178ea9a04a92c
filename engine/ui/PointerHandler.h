#pragma once
#include "engine/core/Component.h"

namespace eng {

// A UI component that takes presses for its whole object, including presses
// on child graphics (a button's label). Presses on a graphic go to the nearest
// object, from the graphic upward, that has one of these or any component that
// is not plain presentation (see UiSystem::MarkPassive).
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
};

// Takes drags that start on it or on anything inside it (scroll views).
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& e) = 0;
  virtual void OnDrag(const PointerEvent& e) = 0;
  virtual void OnEndDrag(const PointerEvent& e) = 0;
  // A new press on it or inside it: stop coasting.
  virtual void OnPotentialDrag() {}
};

}  // namespace eng
