/*
 * Stores an animator controller reference as a plain string in both Value and JSON, with the load
 * context asked to check any name that is read from JSON.
 */
#pragma once
#include <string>

#include "engine/core/FieldTraits.h"

namespace eng {

// An animator controller by name ("Window/Popup" is
// assets/animators/Window/Popup.json); empty means none.
struct AnimatorControllerRef {
  std::string name;
  bool empty() const { return name.empty(); }
  bool operator==(const AnimatorControllerRef&) const = default;
};

template <>
struct FieldTraits<AnimatorControllerRef> {
  static Value ToValue(const AnimatorControllerRef& r) { return r.name; }
  static bool FromValue(const Value& v, AnimatorControllerRef& out) {
    return FieldTraits<std::string>::FromValue(v, out.name);
  }
  static void FromJson(const json& j, AnimatorControllerRef& out, LoadContext& ctx) {
    // A JSON null resets the reference, so a name already in `out` does not survive.
    if (j.is_null()) return out.name.clear();
    FieldTraits<std::string>::FromJson(j, out.name, ctx);
    // Empty is a valid "none" and is not looked up.
    if (!out.name.empty()) ctx.CheckAsset(AssetKind::Animator, out.name);
  }
};

}  // namespace eng
