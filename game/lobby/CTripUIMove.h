#pragma once
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"

namespace grumo {

using namespace eng;

// The trip icon's flight to the active destination marker: a straight line
// covered in about a second, swelling from 0.8 to 1.8 at mid-way and back.
class CTripUIMove : public Component {
  ENG_COMPONENT(CTripUIMove)
 public:
  Handle<GameObject> desPos;
  Vec2 moveDir;
  float startPosY = 0;
  float endPosY = 0;
  float currentPosY = 0;
  Handle<Rigidbody2D> _rigidbody2d;
  float currentScale = 0.8f;

  void Start() override;
  void Update(float dt) override;

  // The scale at height y on the way from startY to endY.
  static float ScaleAt(float y, float startY, float endY);

 private:
  static void Reflect(TypeBuilder<CTripUIMove>& t);
};

}  // namespace grumo
