#pragma once
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// The credits panel: a touch released on it puts it away.
class CCredit : public Component {
  ENG_COMPONENT(CCredit)
 public:
  void OnPointerUp(const PointerEvent& e) override;

 private:
  static void Reflect(TypeBuilder<CCredit>&) {}
};

}  // namespace grumo
