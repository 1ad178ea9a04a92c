/*
 * Defines the nine text anchors and how content reads and writes them. An anchor's number encodes
 * its row and column, and the FieldTraits conversions accept a name or that number but write the
 * name.
 */
#pragma once
#include <string>

#include "engine/core/FieldTraits.h"

namespace eng {

// Where text sits in its rect: rows upper/middle/lower, columns left/center/right.
enum class TextAnchor {
  // The order matters: each value is row * 3 + column. LowerCenter is 7, so 7 % 3 gives column 1
  // and 7 / 3 gives row 2.
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

inline int HorizontalOf(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
inline int VerticalOf(TextAnchor a) { return static_cast<int>(a) / 3; }    // 0 upper, 1 middle, 2 lower

const char* TextAnchorName(TextAnchor a);
bool ParseTextAnchor(const std::string& name, TextAnchor& out);

// Content writes anchors by name ("MiddleCenter"); numbers 0..8 work too.
template <>
struct FieldTraits<TextAnchor> {
  static Value ToValue(TextAnchor a) { return std::string(TextAnchorName(a)); }
  static bool FromValue(const Value& v, TextAnchor& out) {
    // A string is matched as a name, so "4" in quotes fails while the number 4 works.
    if (auto* s = v.As<std::string>()) return ParseTextAnchor(*s, out);
    int i;
    if (!v.ToInt(i) || i < 0 || i > 8) return false;
    out = static_cast<TextAnchor>(i);
    return true;
  }
  static void FromJson(const json& j, TextAnchor& out, LoadContext& ctx) {
    if (j.is_string()) {
      if (!ParseTextAnchor(j.get<std::string>(), out))
        ctx.Fail("unknown text anchor '" + j.get<std::string>() + "' (UpperLeft .. LowerRight)");
      return;
    }
    int i = 0;
    FieldTraits<int>::FromJson(j, i, ctx);
    if (i < 0 || i > 8) ctx.Fail("text anchor out of range 0..8");
    out = static_cast<TextAnchor>(i);
  }
};

}  // namespace eng
