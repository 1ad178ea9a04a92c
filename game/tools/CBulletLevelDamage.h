#pragma once
#include <vector>

#include "game/tools/BulletLevelTable.h"

namespace grumo {

// Gives a tool the contact damage of its saved level: the level's entry goes
// into `_damage` of the referenced CBulletCommon (the tool's own when unset),
// whose tool index it reads.
class CBulletLevelDamage : public BulletLevelTable<CBulletLevelDamage, int> {
  ENG_COMPONENT(CBulletLevelDamage)
 public:
  static constexpr const char* kTable = "_damages";
  std::vector<int> _damages;
  Ref<CBulletCommon> _bulletCommon;

  const std::vector<int>& Entries() const { return _damages; }
  CBulletCommon* ToolCommon() const;
  int* Result(CBulletCommon* common) { return common ? &common->_damage : nullptr; }

 private:
  static void Reflect(TypeBuilder<CBulletLevelDamage>& t);
};

}  // namespace grumo
