#pragma once
#include <vector>

#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// How many attacks a tool makes at its saved level (gas clouds, boomerang hits, shuriken marks).
class CBulletLevelAttackCount : public Component {
  ENG_COMPONENT(CBulletLevelAttackCount)
 public:
  int _toolIndex = 0;
  int toolLevel = 0;
  std::vector<int> _attackCounts;
  int _attackCount = 0;

  void Awake() override;
  std::string CheckContent() const override;

 private:
  static void Reflect(TypeBuilder<CBulletLevelAttackCount>& t);
};

}  // namespace grumo
