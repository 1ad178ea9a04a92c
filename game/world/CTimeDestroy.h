#pragma once
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// Removes its object `_delayTime` seconds after it starts.
class CTimeDestroy : public Component {
  ENG_COMPONENT(CTimeDestroy)
 public:
  float _delayTime = 1;

  void Start() override;

 private:
  static void Reflect(TypeBuilder<CTimeDestroy>& t);
};

}  // namespace grumo
