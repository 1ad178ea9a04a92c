#pragma once
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// On a tool card: a touch that begins on the card picks it when it is let go,
// wherever the finger is by then.
class CCardSelect : public Component {
  ENG_COMPONENT(CCardSelect)
 public:
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnDestroy() override;

 private:
  static void Reflect(TypeBuilder<CCardSelect>& t);
  bool touching_ = false;
};

}  // namespace grumo
