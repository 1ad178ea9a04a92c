#pragma once
#include <vector>

#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// How many secondary objects a tool releases at its saved level.
class CBulletLevelSubBullet : public Component {
  ENG_COMPONENT(CBulletLevelSubBullet)
 public:
  int _toolIndex = 0;
  int toolLevel = 0;
  std::vector<int> _subBulletCounts;
  int _subBulletCount = 0;

  void Awake() override;
  std::string CheckContent() const override;

 private:
  static void Reflect(TypeBuilder<CBulletLevelSubBullet>& t);
};

}  // namespace grumo
