#pragma once
#include <string>
#include <vector>

#include "engine/content/AssetTypes.h"
#include "engine/core/Component.h"

namespace eng::test {

// Stands in for render and UI components in animator tests: it exposes an
// "alpha" accessor, a "sprite", an int and a colour, and records event calls.
class AnimTestProbe : public Component {
  ENG_COMPONENT(AnimTestProbe)
 public:
  Color color;
  SpriteRef sprite;
  int count = 0;
  std::vector<std::string> calls;

  void Mark(int n, const std::string& what) { calls.push_back(what + ":" + std::to_string(n)); }
  void Hide();

 private:
  static void Reflect(TypeBuilder<AnimTestProbe>& t);
};

}  // namespace eng::test
