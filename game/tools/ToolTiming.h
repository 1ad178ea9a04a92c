#pragma once
#include <string>

#include "engine/core/Engine.h"

namespace grumo {

// Content check of a tool whose effect waits `seconds` after it starts: the
// tool's own removal (`_destroyTime` of its CBulletCommon) must not come
// first, or the effect never happens. `strictly` asks for a removal after the
// effect rather than in the same moment. Empty when the timing holds.
std::string CheckRemovalAfter(const eng::Component& effect, float seconds, const char* what, bool strictly = false);

}  // namespace grumo
