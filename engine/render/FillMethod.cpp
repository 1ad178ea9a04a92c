/*
 * Converts fill methods to their names and back through one table.
 */
#include "engine/render/FillMethod.h"

namespace eng {

namespace {
// Must stay in enum order, because the enum value is the index in both directions.
const char* const kNames[] = {"None", "Horizontal", "Vertical", "Radial360"};
}

const char* FillMethodName(FillMethod m) { return kNames[static_cast<int>(m)]; }

// Case matters, and an unknown name leaves `out` untouched.
bool ParseFillMethod(const std::string& name, FillMethod& out) {
  for (int i = 0; i < 4; ++i)
    if (name == kNames[i]) return out = static_cast<FillMethod>(i), true;
  return false;
}

}  // namespace eng
