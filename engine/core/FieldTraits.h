/*
 * Converts field values between C++ types, the dynamic Value and JSON, with the conversion picked
 * at compile time from the field's type. The two inbound paths treat bad input differently:
 * FromValue returns false and lets the caller decide, while FromJson calls ctx.Fail, which does
 * not return. Vectors recurse through the traits of their element type, and enums read JSON
 * through the int traits. The vector reader moves ctx.where along as it goes, so a failure names
 * the exact element.
 */
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/LoadContext.h"
#include "engine/core/Value.h"

namespace eng {

using json = nlohmann::json;

// How one C++ field type crosses into Values (automation, bound operations)
// and out of JSON content. Specialise for every field type content may set.
template <class T, class Enable = void>
struct FieldTraits;

const char* JsonTypeName(const json& j);

template <>
struct FieldTraits<int> {
  static Value ToValue(int v) { return v; }
  static bool FromValue(const Value& v, int& out) { return v.ToInt(out); }
  static void FromJson(const json& j, int& out, LoadContext& ctx) {
    if (!j.is_number_integer()) ctx.Fail(std::string("expected an int, got ") + JsonTypeName(j));
    auto wide = j.get<long long>();
    if (wide < INT32_MIN || wide > INT32_MAX) ctx.Fail("int out of 32-bit range");
    out = static_cast<int>(wide);
  }
};

// Enums travel as their number in both forms, not as a name. The number is not matched against the
// enumerators, so code that switches on such a field has to cope with other values.
template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static Value ToValue(E v) { return static_cast<int>(v); }
  static bool FromValue(const Value& v, E& out) {
    int i;
    if (!v.ToInt(i)) return false;
    out = static_cast<E>(i);
    return true;
  }
  static void FromJson(const json& j, E& out, LoadContext& ctx) {
    int i = 0;
    FieldTraits<int>::FromJson(j, i, ctx);
    out = static_cast<E>(i);
  }
};

template <>
struct FieldTraits<float> {
  static Value ToValue(float v) { return v; }
  static bool FromValue(const Value& v, float& out) { return v.ToFloat(out); }
  static void FromJson(const json& j, float& out, LoadContext& ctx) {
    if (!j.is_number()) ctx.Fail(std::string("expected a number, got ") + JsonTypeName(j));
    // The range test is a negated "inside" check rather than two "outside" checks, because NaN
    // fails both comparisons and is refused this way too.
    double d = j.get<double>();
    // No field means a number this large; past the float range it would become inf.
    if (!(d >= -1e9 && d <= 1e9)) ctx.Fail("number out of range (at most 1e9 either way)");
    out = static_cast<float>(d);
  }
};

template <>
struct FieldTraits<bool> {
  static Value ToValue(bool v) { return v; }
  static bool FromValue(const Value& v, bool& out) {
    if (auto* b = v.As<bool>()) return out = *b, true;
    // Integers 0 and 1 also count as bool here; 2 is refused rather than read as true. JSON
    // content gets no such leniency.
    if (auto* i = v.As<int>()) {
      if (*i != 0 && *i != 1) return false;
      return out = *i == 1, true;
    }
    return false;
  }
  static void FromJson(const json& j, bool& out, LoadContext& ctx) {
    if (!j.is_boolean()) ctx.Fail(std::string("expected true or false, got ") + JsonTypeName(j));
    out = j.get<bool>();
  }
};

template <>
struct FieldTraits<std::string> {
  static Value ToValue(const std::string& v) { return v; }
  static bool FromValue(const Value& v, std::string& out) {
    if (auto* s = v.As<std::string>()) return out = *s, true;
    return false;
  }
  static void FromJson(const json& j, std::string& out, LoadContext& ctx) {
    if (!j.is_string()) ctx.Fail(std::string("expected a text, got ") + JsonTypeName(j));
    out = j.get<std::string>();
  }
};

// Needed ahead of the specialisations below: they are full ones, not templates, so names used in
// their bodies must already be declared.
void ReadFloats(const json& j, float* out, size_t n, LoadContext& ctx);

template <>
struct FieldTraits<Vec2> {
  static Value ToValue(Vec2 v) { return v; }
  static bool FromValue(const Value& v, Vec2& out) {
    if (auto* p = v.As<Vec2>()) return out = *p, true;
    // A Vec3 is accepted too, and its z is dropped.
    if (auto* p = v.As<Vec3>()) return out = p->xy(), true;
    return false;
  }
  static void FromJson(const json& j, Vec2& out, LoadContext& ctx) {
    float f[2];
    ReadFloats(j, f, 2, ctx);
    out = {f[0], f[1]};
  }
};

template <>
struct FieldTraits<Vec3> {
  static Value ToValue(Vec3 v) { return v; }
  static bool FromValue(const Value& v, Vec3& out) {
    if (auto* p = v.As<Vec3>()) return out = *p, true;
    if (auto* p = v.As<Vec2>()) return out = Vec3(*p), true;
    return false;
  }
  static void FromJson(const json& j, Vec3& out, LoadContext& ctx) {
    // Two numbers mean z = 0: [3, 4] becomes (3, 4, 0). Any other shape falls through to the
    // three-number read, so its error asks for 3.
    if (j.is_array() && j.size() == 2) {
      float f[2];
      ReadFloats(j, f, 2, ctx);
      out = {f[0], f[1], 0};
      return;
    }
    float f[3];
    ReadFloats(j, f, 3, ctx);
    out = {f[0], f[1], f[2]};
  }
};

template <>
struct FieldTraits<Color> {
  static Value ToValue(Color c) { return Value::List{c.r, c.g, c.b, c.a}; }
  static bool FromValue(const Value& v, Color& out) {
    auto* l = v.As<Value::List>();
    if (!l || (l->size() != 3 && l->size() != 4)) return false;
    // Parsed into a local first, so a bad entry leaves out untouched. A list of three keeps alpha
    // at 1.
    float f[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < l->size(); ++i)
      if (!(*l)[i].ToFloat(f[i])) return false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
  }
  static void FromJson(const json& j, Color& out, LoadContext& ctx);
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static Value ToValue(const std::vector<T>& v) {
    Value::List l;
    l.reserve(v.size());
    for (const auto& e : v) l.push_back(FieldTraits<T>::ToValue(e));
    return l;
  }
  static bool FromValue(const Value& v, std::vector<T>& out) {
    auto* l = v.As<Value::List>();
    if (!l) return false;
    // Filled aside and moved in at the end, so one bad element leaves the caller's vector as it
    // was.
    std::vector<T> tmp(l->size());
    for (size_t i = 0; i < l->size(); ++i)
      if (!FieldTraits<T>::FromValue((*l)[i], tmp[i])) return false;
    out = std::move(tmp);
    return true;
  }
  static void FromJson(const json& j, std::vector<T>& out, LoadContext& ctx) {
    if (!j.is_array()) ctx.Fail(std::string("expected an array, got ") + JsonTypeName(j));
    // Clearing before the resize makes the elements afresh, so no old value is left in them when
    // they are read.
    out.clear();
    out.resize(j.size());
    // Each nesting level keeps its own base: with where at "/path", inner element 0 of element 1
    // is read under "/path/1/0". Siblings start again from base, not from the previous index.
    std::string base = ctx.where;
    for (size_t i = 0; i < j.size(); ++i) {
      ctx.where = base + "/" + std::to_string(i);
      FieldTraits<T>::FromJson(j[i], out[i], ctx);
    }
    // Puts the caller's position back, so a later failure is not blamed on the last element.
    ctx.where = base;
  }
};

// std::vector<bool> has no addressable elements; use a plain bool wrapper list.
template <>
struct FieldTraits<std::vector<bool>>;

}  // namespace eng
