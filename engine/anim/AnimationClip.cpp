/*
 * Evaluates animation curves at a given time and compares the results. Sampling finds the keys
 * around the time by binary search, then steps or blends between them according to the curve's
 * kind and interpolation. The result carries its kind and width, which equality checks before it
 * looks at the values.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace eng {

bool CurveSample::operator==(const CurveSample& o) const {
  if (kind != o.kind) return false;
  switch (kind) {
    case Kind::Flag: return flag == o.flag;
    // Texts compare by content, and a null text equals nothing, not even another null.
    case Kind::Text: return text && o.text && *text == *o.text;
    case Kind::Number:
      if (width != o.width) return false;
      for (int i = 0; i < width; ++i)
        if (v[i] != o.v[i]) return false;
      return true;
  }
  return false;
}

CurveSample AnimationCurve::Sample(float t) const {
  CurveSample s;
  s.kind = kind;
  s.width = width;
  if (times.empty()) return s;
  // Index of the last key at or before t (0 when t is before the first key).
  size_t hi = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), t) - times.begin());
  // With keys at 0, 0.6 and 1.2, t = 0.6 gives hi = 2 and lo = 1, so a key takes effect exactly at
  // its own time.
  size_t lo = hi == 0 ? 0 : hi - 1;
  if (kind == CurveSample::Kind::Flag) {
    s.flag = flags[lo];
    return s;
  }
  if (kind == CurveSample::Kind::Text) {
    // Points into the curve's own texts, so the sample must not outlive the curve or a change to
    // that list.
    s.text = &texts[lo];
    return s;
  }
  const float* a = &numbers[lo * width];
  if (hi == 0 || hi >= times.size() || interp == CurveInterp::Step) {
    for (int i = 0; i < width; ++i) s.v[i] = a[i];
    return s;
  }
  const float* b = &numbers[hi * width];
  float span = times[hi] - times[lo];
  float u = span > 0 ? (t - times[lo]) / span : 1.0f;
  // Eases in and out while keeping both ends fixed: u = 0.25 becomes 0.15625, and 0.5 stays 0.5.
  if (interp == CurveInterp::Smooth) u = u * u * (3 - 2 * u);
  for (int i = 0; i < width; ++i) s.v[i] = a[i] + (b[i] - a[i]) * u;
  return s;
}

std::string AnimationCurve::Describe() const {
  std::string where = path.empty() ? "" : path + ":";
  switch (target) {
    case CurveTarget::Position: return where + "position";
    case CurveTarget::PositionX: return where + "position.x";
    case CurveTarget::PositionY: return where + "position.y";
    case CurveTarget::Scale: return where + "scale";
    case CurveTarget::ScaleX: return where + "scale.x";
    case CurveTarget::ScaleY: return where + "scale.y";
    case CurveTarget::Rotation: return where + "rotation";
    case CurveTarget::Active: return where + "active";
    case CurveTarget::Field: return where + component + "." + field;
  }
  return where;
}

}  // namespace eng
