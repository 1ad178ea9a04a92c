#pragma once
#include <vector>

#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// The radius of a tool's effect at its saved level.
class CBulletLevelRedius : public Component {
  ENG_COMPONENT(CBulletLevelRedius)
 public:
  int _toolIndex = 0;
  int toolLevel = 0;
  std::vector<float> _rediuses;
  float redius = 0;

  void Awake() override;
  std::string CheckContent() const override;

 private:
  static void Reflect(TypeBuilder<CBulletLevelRedius>& t);
};

}  // namespace grumo
