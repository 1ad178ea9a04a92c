/*
 * Converts text anchors to and from their names through one table indexed by the enum's value.
 */
#include "engine/render/TextAnchor.h"

namespace eng {

namespace {
// Same order as the enum: index 4 is MiddleCenter.
const char* const kNames[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                              "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
}

const char* TextAnchorName(TextAnchor a) { return kNames[static_cast<int>(a)]; }

bool ParseTextAnchor(const std::string& name, TextAnchor& out) {
  for (int i = 0; i < 9; ++i)
    if (name == kNames[i]) return out = static_cast<TextAnchor>(i), true;
  return false;
}

}  // namespace eng
