#pragma once
#include <vector>

#include "game/tools/BulletLevelTable.h"

namespace grumo {

// How many secondary objects a tool releases at its saved level.
class CBulletLevelSubBullet : public BulletLevelTable<CBulletLevelSubBullet, int> {
  ENG_COMPONENT(CBulletLevelSubBullet)
 public:
  static constexpr const char* kTable = "_subBulletCounts";
  std::vector<int> _subBulletCounts;
  int _subBulletCount = 0;

  const std::vector<int>& Entries() const { return _subBulletCounts; }
  int* Result(CBulletCommon*) { return &_subBulletCount; }

 private:
  static void Reflect(TypeBuilder<CBulletLevelSubBullet>& t);
};

}  // namespace grumo
