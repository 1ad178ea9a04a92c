#pragma once
#include <vector>

#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// Where reward icons land in the tool list. A piece of tool n (or the heart,
// n = 16) lands at element n - 1 of the tool destinations; a spanner at the
// spanner destination of the number of open tools (the next locked tool's
// gauge). At most one destination is active at a time.
class CToolPrefabDesPoses : public Component {
  ENG_COMPONENT(CToolPrefabDesPoses)
 public:
  std::vector<Handle<GameObject>> _toolPrefabDesPoses;
  std::vector<Handle<GameObject>> _spannerPrefabDesPoses;
  int openTools = 0;

  void ToolDesPosOn(int toolIndex);
  void SpannerDesPosOn();

 private:
  static void Reflect(TypeBuilder<CToolPrefabDesPoses>& t);
  void AllOff();
};

}  // namespace grumo
