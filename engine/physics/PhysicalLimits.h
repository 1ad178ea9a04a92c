#pragma once
#include <cmath>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Value.h"

namespace eng {

// Bounds for the numbers content gives the physics. Box2D asserts (or
// silently breaks) on non-finite and absurd values, so a file holding them is
// rejected at load with the field named instead.
namespace physical {

inline constexpr float kMaxSize = 1000;    // metres: any length, radius or offset
inline constexpr float kMaxMass = 1e6f;    // kilograms; also densities
inline constexpr float kMaxSpeed = 1e4f;   // metres (or degrees) per second
inline constexpr float kMaxFactor = 1000;  // gravity scale, drag, friction, bounciness

// "" when lo <= v <= hi and v is finite; otherwise the problem, naming the field.
inline std::string Within(const char* field, float v, float lo, float hi) {
  if (std::isfinite(v) && v >= lo && v <= hi) return {};
  return std::string(field) + " must be a finite number from " + FormatFloat(lo) + " to " + FormatFloat(hi) + ", got " +
         FormatFloat(v);
}
inline std::string Within(const char* field, Vec2 v, float lo, float hi) {
  std::string p = Within(field, v.x, lo, hi);
  return p.empty() ? Within(field, v.y, lo, hi) : p;
}

}  // namespace physical
}  // namespace eng
