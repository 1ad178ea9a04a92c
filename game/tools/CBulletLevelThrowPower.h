#pragma once
#include <vector>

#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// The launch power of a tool by level. It has no tool index of its own: the
// level is that of the tool's CBulletCommon. The stage controller reads the
// table from the template when it loads the tool.
class CBulletLevelThrowPower : public Component {
  ENG_COMPONENT(CBulletLevelThrowPower)
 public:
  std::vector<float> _throwPowers;

  std::string CheckContent() const override;
  // Entry level - 1, or `fallback` when the table has none.
  float PowerAt(int level, float fallback) const;

 private:
  static void Reflect(TypeBuilder<CBulletLevelThrowPower>& t);
};

}  // namespace grumo
