#pragma once
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// On a secondary object: removes it at its first contact with the ground,
// counting its main tool down.
class CGroundSubDestroy : public Component {
  ENG_COMPONENT(CGroundSubDestroy)
 public:
  void OnCollisionEnter2D(const Collision2D& c) override;

 private:
  static void Reflect(TypeBuilder<CGroundSubDestroy>& t);
};

}  // namespace grumo
