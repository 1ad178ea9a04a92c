#pragma once
#include <vector>

#include "game/tools/BulletLevelTable.h"

namespace grumo {

// The launch power of a tool by level. For a level-powered tool
// (`_throwPowerLevel`) the level's entry becomes the `_throwPower` of its
// CBulletCommon when the tool is built; the stage controller reads the same
// rule from the template when it loads the tool (PowerFor), so the preview
// and the flight agree.
class CBulletLevelThrowPower : public BulletLevelTable<CBulletLevelThrowPower, float> {
  ENG_COMPONENT(CBulletLevelThrowPower)
 public:
  static constexpr const char* kTable = "_throwPowers";
  std::vector<float> _throwPowers;

  const std::vector<float>& Entries() const { return _throwPowers; }
  // Only a level-powered tool takes its power from the table.
  float* Result(CBulletCommon* common) { return common && common->_throwPowerLevel ? &common->_throwPower : nullptr; }
  // The launch power of the tool at `level`: the table's entry for a
  // level-powered tool that has one, else its own `_throwPower`.
  static float PowerFor(const CBulletCommon& common, const CBulletLevelThrowPower* table, int level);

 private:
  static void Reflect(TypeBuilder<CBulletLevelThrowPower>& t);
};

}  // namespace grumo
