#pragma once
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// The arrival point of a trip: when the trip icon reaches it, the stage begins.
class CTripUIMoveEnd : public Component {
  ENG_COMPONENT(CTripUIMoveEnd)
 public:
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  void Arrive(GameObject* other);

 private:
  static void Reflect(TypeBuilder<CTripUIMoveEnd>&) {}
};

}  // namespace grumo
