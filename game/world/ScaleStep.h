#pragma once

namespace grumo {

// One step of a size change toward `target`: shrinking by 0.01 or growing by
// 0.005 per step. The test comes first, so the last step may pass the target by
// up to one step. Returns whether the size moved.
inline bool StepScale(bool smaller, bool bigger, float target, float& current) {
  bool changed = false;
  if (smaller && current > target) {
    current -= 0.01f;
    changed = true;
  }
  if (bigger && current < target) {
    current += 0.005f;
    changed = true;
  }
  return changed;
}

}  // namespace grumo
