#pragma once
#include "engine/core/Math.h"

namespace eng {

// The game is laid out for one portrait screen; everything else is letterboxed.
inline constexpr int kReferenceWidth = 720;
inline constexpr int kReferenceHeight = 1280;

// Axis-aligned rectangle; which way y points is up to the space it lives in.
struct RectF {
  float x = 0, y = 0, w = 0, h = 0;
  float xMax() const { return x + w; }
  float yMax() const { return y + h; }
  Vec2 min() const { return {x, y}; }
  Vec2 size() const { return {w, h}; }
  Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  bool operator==(const RectF&) const = default;
  static RectF Intersect(const RectF& a, const RectF& b);
};

inline RectF RectF::Intersect(const RectF& a, const RectF& b) {
  float x0 = a.x > b.x ? a.x : b.x, y0 = a.y > b.y ? a.y : b.y;
  float x1 = a.xMax() < b.xMax() ? a.xMax() : b.xMax(), y1 = a.yMax() < b.yMax() ? a.yMax() : b.yMax();
  return {x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
}

// Colour multiplied component-wise (tints).
inline Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace eng
