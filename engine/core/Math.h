/*
 * Provides small value types for vectors and colours, with the scalar helpers that go with them.
 * Vec2 carries the arithmetic; Vec3 converts from Vec2 implicitly, while going back takes an
 * explicit xy(). Equality is exact, component by component, so computed values that differ by
 * rounding compare unequal.
 */
#pragma once
#include <cmath>

namespace eng {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vec2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  float SqrLength() const { return x * x + y * y; }
  Vec2 Normalized() const {
    float l = Length();
    // A vector of almost no length has no usable direction; it yields (0, 0) instead of a division
    // by zero.
    return l > 1e-12f ? Vec2{x / l, y / l} : Vec2{};
  }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
  static float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  // t is not clamped: 0.5 lands midway and 1.5 overshoots b by half the distance.
  static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

inline Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr bool operator==(const Vec3&) const = default;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
};

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

// Expects lo <= hi. A NaN v fails both tests and comes back as it is.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Rotates v by deg degrees counter-clockwise about the view axis.
inline Vec2 Rotate(Vec2 v, float deg) {
  // cos and sin take radians. Turning (1, 0) by 90 gives c = 0 and s = 1 up to rounding, so the
  // result is (0, 1).
  float r = deg * kDeg2Rad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace eng
