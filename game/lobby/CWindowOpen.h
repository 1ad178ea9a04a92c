#pragma once
#include <string>

#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// Lets a button open a lobby window by name.
class CWindowOpen : public Component {
  ENG_COMPONENT(CWindowOpen)
 public:
  void WindowOpen(std::string windowName);

 private:
  static void Reflect(TypeBuilder<CWindowOpen>& t);
};

}  // namespace grumo
