#pragma once
#include <vector>

#include "game/tools/BulletLevelTable.h"

namespace grumo {

// The radius of a tool's effect at its saved level.
class CBulletLevelRedius : public BulletLevelTable<CBulletLevelRedius, float> {
  ENG_COMPONENT(CBulletLevelRedius)
 public:
  static constexpr const char* kTable = "_rediuses";
  std::vector<float> _rediuses;
  float redius = 0;

  const std::vector<float>& Entries() const { return _rediuses; }
  float* Result(CBulletCommon*) { return &redius; }

 private:
  static void Reflect(TypeBuilder<CBulletLevelRedius>& t);
};

}  // namespace grumo
