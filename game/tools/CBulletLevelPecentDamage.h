#pragma once
#include <vector>

#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// Damage in percent of a Grumo's hit points, at the tool's saved level.
class CBulletLevelPecentDamage : public Component {
  ENG_COMPONENT(CBulletLevelPecentDamage)
 public:
  int _toolIndex = 0;
  int toolLevel = 0;
  std::vector<int> _percentDamages;
  int _percentDamage = 0;

  void Awake() override;
  std::string CheckContent() const override;

 private:
  static void Reflect(TypeBuilder<CBulletLevelPecentDamage>& t);
};

}  // namespace grumo
