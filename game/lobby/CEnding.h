#pragma once
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/BoundCall.h"

namespace grumo {

using namespace eng;

// The ending: the finished puzzle picture, the Grumos and the credits roll
// over the lobby. It plays once shown; its animation's end or a touch
// anywhere ends it, and each start and end runs its content's calls (the
// ending music on and off).
class CEnding : public Component {
  ENG_COMPONENT(CEnding)
 public:
  std::vector<BoundCall> _onStart, _onEnd;
  bool playing = false;

  void PlayEnding();
  void EndEnding();

 private:
  static void Reflect(TypeBuilder<CEnding>& t);
};

}  // namespace grumo
