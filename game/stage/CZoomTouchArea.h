#pragma once
#include "engine/core/Engine.h"
#include "engine/ui/PointerHandler.h"

namespace grumo {

using namespace eng;

// An interface area whose hold zooms the stage camera out.
class CZoomTouchArea : public Component, public PointerHandler {
  ENG_COMPONENT(CZoomTouchArea)
 public:
  bool isPressed = false;

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnDisable() override;

 private:
  static void Reflect(TypeBuilder<CZoomTouchArea>& t);
};

}  // namespace grumo
