#pragma once
#include <vector>

#include "game/tools/BulletLevelTable.h"

namespace grumo {

// The explosion damage of a tool at its saved level.
class CBulletLevelExplosion : public BulletLevelTable<CBulletLevelExplosion, int> {
  ENG_COMPONENT(CBulletLevelExplosion)
 public:
  static constexpr const char* kTable = "_explosionDamages";
  std::vector<int> _explosionDamages;
  int _explosionDamage = 0;

  const std::vector<int>& Entries() const { return _explosionDamages; }
  int* Result(CBulletCommon*) { return &_explosionDamage; }

 private:
  static void Reflect(TypeBuilder<CBulletLevelExplosion>& t);
};

}  // namespace grumo
