#pragma once
#include <string>

#include "engine/core/FieldTraits.h"

namespace eng {

// How much of an image shows: all of it, or `fillAmount` of it cut from one
// side (Horizontal, Vertical) or swept around its centre (Radial360).
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

const char* FillMethodName(FillMethod m);
bool ParseFillMethod(const std::string& name, FillMethod& out);

template <>
struct FieldTraits<FillMethod> {
  static Value ToValue(FillMethod m) { return std::string(FillMethodName(m)); }
  static bool FromValue(const Value& v, FillMethod& out) {
    if (auto* s = v.As<std::string>()) return ParseFillMethod(*s, out);
    int i;
    if (!v.ToInt(i) || i < 0 || i > 3) return false;
    out = static_cast<FillMethod>(i);
    return true;
  }
  static void FromJson(const json& j, FillMethod& out, LoadContext& ctx) {
    if (!j.is_string() || !ParseFillMethod(j.get<std::string>(), out))
      ctx.Fail("expected a fill method: \"None\", \"Horizontal\", \"Vertical\" or \"Radial360\"");
  }
};

}  // namespace eng
