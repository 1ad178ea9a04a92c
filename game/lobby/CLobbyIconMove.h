#pragma once
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"

namespace grumo {

using namespace eng;

// The flight every lobby icon shares (a trip icon, a cooked dish, an ad reward):
// at start it aims at the active object with its destination tag and then keeps
// that velocity, so it arrives in about a second; on the way it swells toward
// mid-height and shrinks back (by default from 0.125 to 0.625).
class CLobbyIconMove : public Component {
  ENG_COMPONENT(CLobbyIconMove)
 public:
  Handle<GameObject> desPos;
  Vec2 moveDir;
  float startPosY = 0;
  float endPosY = 0;
  float currentPosY = 0;
  Handle<Rigidbody2D> _rigidbody2d;
  float currentScale = 0.125f;

  void Start() override;
  void Update(float dt) override;

  // The scale at height y on the way from startY to endY.
  static float ScaleAt(float y, float startY, float endY);

 protected:
  virtual const char* DestinationTag() const = 0;
  // The icon's own size curve; the small icons share the default.
  virtual float ScaleOnTheWay(float y) const { return ScaleAt(y, startPosY, endPosY); }

 private:
  static void Reflect(TypeBuilder<CLobbyIconMove>& t);
};

}  // namespace grumo
