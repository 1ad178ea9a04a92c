#pragma once
#include <vector>

#include "game/tools/BulletLevelTable.h"

namespace grumo {

// How many attacks a tool makes at its saved level (gas clouds, boomerang hits, shuriken marks).
class CBulletLevelAttackCount : public BulletLevelTable<CBulletLevelAttackCount, int> {
  ENG_COMPONENT(CBulletLevelAttackCount)
 public:
  static constexpr const char* kTable = "_attackCounts";
  std::vector<int> _attackCounts;
  int _attackCount = 0;

  const std::vector<int>& Entries() const { return _attackCounts; }
  int* Result(CBulletCommon*) { return &_attackCount; }

 private:
  static void Reflect(TypeBuilder<CBulletLevelAttackCount>& t);
};

}  // namespace grumo
