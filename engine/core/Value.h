#pragma once
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

// Reference to an object or component as carried by a Value.
struct ObjectRefValue {
  ObjectId id;
  constexpr bool operator==(const ObjectRefValue&) const = default;
};

// Dynamically typed value: what fields read and write through reflection and
// what bound operations take and return.
struct Value {
  using List = std::vector<Value>;
  std::variant<std::monostate, bool, int, float, std::string, Vec2, Vec3, ObjectRefValue, List> v;

  Value() = default;
  Value(bool b) : v(b) {}
  Value(int i) : v(i) {}
  Value(float f) : v(f) {}
  Value(double d) : v(static_cast<float>(d)) {}
  Value(const char* s) : v(std::string(s)) {}
  Value(std::string s) : v(std::move(s)) {}
  Value(Vec2 p) : v(p) {}
  Value(Vec3 p) : v(p) {}
  Value(ObjectRefValue r) : v(r) {}
  Value(List l) : v(std::move(l)) {}

  bool IsNone() const { return std::holds_alternative<std::monostate>(v); }
  template <class T>
  const T* As() const {
    return std::get_if<T>(&v);
  }
  bool operator==(const Value& o) const { return v == o.v; }

  // Numeric views accept both int and float so "3" can set a float field.
  bool ToFloat(float& out) const;
  bool ToInt(int& out) const;
};

// Prints a value in the automation protocol's form: C-locale numbers with up to
// six significant digits, quoted escaped texts, [a, b] lists, paths for refs.
std::string FormatValue(const Value& v);
std::string FormatFloat(float f);
std::string QuoteText(const std::string& s);

}  // namespace eng
