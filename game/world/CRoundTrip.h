#pragma once
#include "engine/core/Engine.h"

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

  void Update(float dt) override;
  void OnTriggerEnter2D(Collider2D& other) override;
  std::string CheckBuiltContent() const override;

 private:
  static void Reflect(TypeBuilder<CRoundTrip>& t);
};

}  // namespace grumo
