#pragma once
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"

namespace grumo {

using namespace eng;

// A platform that shuttles between two markers tagged "RoundTripBlock",
// turning back when one enters its trigger area. `speed` is world units per
// 1/60 s, scaled by the frame time so the motion is the same at any frame rate.
class CRoundTrip : public Component {
  ENG_COMPONENT(CRoundTrip)
 public:
  float speed = 0.02f;
  bool goLeft = true;

  void Start() override;
  void Update(float dt) override;
  void OnTriggerEnter2D(Collider2D& other) override;
  std::string CheckBuiltContent() const override;

 private:
  static void Reflect(TypeBuilder<CRoundTrip>& t);
  Ref<Rigidbody2D> body_;  // a kinematic body of its own, when it has one
};

}  // namespace grumo
