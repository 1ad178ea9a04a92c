#pragma once
#include "engine/core/Engine.h"
#include "engine/ui/PointerHandler.h"

namespace grumo {

using namespace eng;

// Hold-to-zoom-in button: every frame it is held the stage camera closes in
// by a fixed step, down to a smallest size, keeping the ground in view.
class CZoomIn : public Component, public PointerHandler {
  ENG_COMPONENT(CZoomIn)
 public:
  float _zoomSpeed = 0.05f;
  float _minCameraSize = 4.0f;
  bool _buttonClick = false;

  void Update(float dt) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnDisable() override;
  void ZoomIn(bool buttonClick);

 private:
  static void Reflect(TypeBuilder<CZoomIn>& t);
};

}  // namespace grumo
