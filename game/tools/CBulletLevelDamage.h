#pragma once
#include <vector>

#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

class CBulletCommon;

// Gives a tool the contact damage of its saved level: writes the level's entry
// into `_damage` of the referenced CBulletCommon (the tool's own when unset).
class CBulletLevelDamage : public Component {
  ENG_COMPONENT(CBulletLevelDamage)
 public:
  int _toolIndex = 0;
  int toolLevel = 0;
  std::vector<int> _damages;
  Ref<CBulletCommon> _bulletCommon;

  void Awake() override;
  std::string CheckContent() const override;

 private:
  static void Reflect(TypeBuilder<CBulletLevelDamage>& t);
};

}  // namespace grumo
