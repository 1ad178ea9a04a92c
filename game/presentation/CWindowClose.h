#pragma once
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// Hides the object it sits on: the end of a closing animation, a close button.
class CWindowClose : public Component {
  ENG_COMPONENT(CWindowClose)
 public:
  void CloseWindow();

 private:
  static void Reflect(TypeBuilder<CWindowClose>& t);
};

}  // namespace grumo
