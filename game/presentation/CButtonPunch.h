#pragma once
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// Gives a button a feel: it sinks while pressed and springs back with a
// little overshoot when released. Does nothing while the button is disabled.
class CButtonPunch : public Component {
  ENG_COMPONENT(CButtonPunch)
 public:
  float _pressedScale = 0.9f;

  void Start() override;
  void Update(float dt) override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

 private:
  static void Reflect(TypeBuilder<CButtonPunch>& t);
  bool Interactable() const;
  Vec2 rest_{1, 1};
  float scale_ = 1;
  float velocity_ = 0;
  bool held_ = false;
};

}  // namespace grumo
