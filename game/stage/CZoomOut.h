#pragma once
#include "engine/core/Engine.h"
#include "engine/ui/PointerHandler.h"

namespace grumo {

using namespace eng;

// Hold-to-zoom-out button: every frame it is held the stage camera widens by
// a fixed step, up to a largest size, keeping the ground in view.
class CZoomOut : public Component, public PointerHandler {
  ENG_COMPONENT(CZoomOut)
 public:
  float _zoomSpeed = 0.05f;
  float _maxCameraSize = 10.0f;
  bool _buttonClick = false;

  void Update(float dt) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnDisable() override;
  void ZoomOut(bool buttonClick);

 private:
  static void Reflect(TypeBuilder<CZoomOut>& t);
};

}  // namespace grumo
