#pragma once
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// On every main tool template: makes the tool the stage's current tool when it
// starts, so the stage controller and the camera can follow it.
class CBulletPos : public Component {
  ENG_COMPONENT(CBulletPos)
 public:
  void Start() override;

 private:
  static void Reflect(TypeBuilder<CBulletPos>& t);
};

}  // namespace grumo
