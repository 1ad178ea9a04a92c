/*
 * Converts a Value to plain numbers and prints it as text. ToFloat and ToInt leave `out` untouched
 * when they return false, which is also their answer for bools and texts. FormatValue picks the
 * form by the held type and calls itself for the items of a list.
 */
#include "engine/core/Value.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"

namespace eng {

bool Value::ToFloat(float& out) const {
  if (auto* f = As<float>()) return out = *f, true;
  if (auto* i = As<int>()) return out = static_cast<float>(*i), true;
  return false;
}

bool Value::ToInt(int& out) const {
  if (auto* i = As<int>()) return out = *i, true;
  // The upper bound is exclusive because a float cannot hold 2147483647; the nearest one is
  // 2147483648, just past the range. So 3.0 gives 3, while 3.5 and 2147483648.0 fail.
  if (auto* f = As<float>()) {
    // Only whole floats inside the int range convert; anything else would wrap.
    if (!std::isfinite(*f) || std::floor(*f) != *f || *f < -2147483648.0f || *f >= 2147483648.0f) return false;
    return out = static_cast<int>(*f), true;
  }
  return false;
}

std::string FormatFloat(float f) {
  char buf[64];
  // Six digits hide the noise of widening to double: 0.1f prints as 0.1, and 1234567 as
  // 1.23457e+06.
  std::snprintf(buf, sizeof buf, "%.6g", static_cast<double>(f));
  return buf;
}

std::string QuoteText(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"') out += "\\\"";
    else if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
  return out + "\"";
}

namespace {
std::string RefPath(ObjectId id) {
  Object* o = ObjectRegistry::Get(id);
  // An id that no longer resolves prints as null. A component prints its object's path, so two
  // components of one object read the same.
  if (!o) return "null";
  if (auto* go = dynamic_cast<GameObject*>(o)) return go->Path();
  if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject()->Path();
  return "null";
}
}  // namespace

std::string FormatValue(const Value& v) {
  struct Visitor {
    std::string operator()(std::monostate) const { return "none"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(float f) const { return FormatFloat(f); }
    std::string operator()(const std::string& s) const { return QuoteText(s); }
    std::string operator()(Vec2 p) const { return "(" + FormatFloat(p.x) + "," + FormatFloat(p.y) + ")"; }
    std::string operator()(Vec3 p) const {
      return "(" + FormatFloat(p.x) + "," + FormatFloat(p.y) + "," + FormatFloat(p.z) + ")";
    }
    std::string operator()(ObjectRefValue r) const { return RefPath(r.id); }
    std::string operator()(const Value::List& l) const {
      std::string out = "[";
      for (size_t i = 0; i < l.size(); ++i) out += (i ? ", " : "") + FormatValue(l[i]);
      return out + "]";
    }
  };
  return std::visit(Visitor{}, v.v);
}

}  // namespace eng
