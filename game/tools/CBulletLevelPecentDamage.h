#pragma once
#include <vector>

#include "game/tools/BulletLevelTable.h"

namespace grumo {

// Damage in percent of a Grumo's hit points, at the tool's saved level.
class CBulletLevelPecentDamage : public BulletLevelTable<CBulletLevelPecentDamage, int> {
  ENG_COMPONENT(CBulletLevelPecentDamage)
 public:
  static constexpr const char* kTable = "_percentDamages";
  std::vector<int> _percentDamages;
  int _percentDamage = 0;

  const std::vector<int>& Entries() const { return _percentDamages; }
  int* Result(CBulletCommon*) { return &_percentDamage; }

 private:
  static void Reflect(TypeBuilder<CBulletLevelPecentDamage>& t);
};

}  // namespace grumo
