#pragma once
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// Removes its main tool at the first contact with the ground.
class CGroundDestroy : public Component {
  ENG_COMPONENT(CGroundDestroy)
 public:
  void OnCollisionEnter2D(const Collision2D& c) override;

 private:
  static void Reflect(TypeBuilder<CGroundDestroy>& t);
};

}  // namespace grumo
