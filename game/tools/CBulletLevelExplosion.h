#pragma once
#include <vector>

#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// The explosion damage of a tool at its saved level.
class CBulletLevelExplosion : public Component {
  ENG_COMPONENT(CBulletLevelExplosion)
 public:
  int _toolIndex = 0;
  int toolLevel = 0;
  std::vector<int> _explosionDamages;
  int _explosionDamage = 0;

  void Awake() override;
  std::string CheckContent() const override;

 private:
  static void Reflect(TypeBuilder<CBulletLevelExplosion>& t);
};

}  // namespace grumo
