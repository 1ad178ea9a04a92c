#pragma once
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// Gradual resizing of a Grumo, a fixed step per frame: 0.01 down, 0.005 up.
class CGrumoScale : public Component {
  ENG_COMPONENT(CGrumoScale)
 public:
  float currentScale = 1;
  float changeScale = 1;
  Vec3 currentScaleVector{1, 1, 0};
  bool changeSmaller = false;
  bool changeBigger = false;

  void ChangeScaleOn(float size);
  void Update(float dt) override;

 private:
  static void Reflect(TypeBuilder<CGrumoScale>& t);
};

}  // namespace grumo
