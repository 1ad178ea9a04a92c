#pragma once
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// A picture placed only for layout: its sprite is not drawn in play.
class CFakeImageUnable : public Component {
  ENG_COMPONENT(CFakeImageUnable)
 public:
  void Start() override;

 private:
  static void Reflect(TypeBuilder<CFakeImageUnable>&) {}
};

}  // namespace grumo
