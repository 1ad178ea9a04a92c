#pragma once
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// Removes its object `_lifeTime` seconds after it comes into being (death
// effects, ability bursts).
class CTimedDestroy : public Component {
  ENG_COMPONENT(CTimedDestroy)
 public:
  float _lifeTime = 1;

  void Awake() override;

 private:
  static void Reflect(TypeBuilder<CTimedDestroy>& t);
};

}  // namespace grumo
