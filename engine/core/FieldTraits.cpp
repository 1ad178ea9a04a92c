/*
 * Turns JSON numbers and colours into floats, checking shape and type first. ctx.Fail does not
 * return, so the code after a check may rely on it having passed. The colour reader checks the
 * array length itself, then hands the elements to ReadFloats; both use JsonTypeName to word their
 * messages.
 */
#include "engine/core/FieldTraits.h"

#include <cstdlib>

namespace eng {

const char* JsonTypeName(const json& j) {
  switch (j.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return "a boolean";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned: return "an integer";
    case json::value_t::number_float: return "a number";
    case json::value_t::string: return "a text";
    case json::value_t::array: return "an array";
    case json::value_t::object: return "an object";
    default: return "something else";
  }
}

void ReadFloats(const json& j, float* out, size_t n, LoadContext& ctx) {
  if (!j.is_array() || j.size() != n)
    ctx.Fail("expected an array of " + std::to_string(n) + " numbers, got " + JsonTypeName(j));
  // Elements are checked one at a time, so a bad third entry fails after the first two are already
  // in out.
  for (size_t i = 0; i < n; ++i) {
    if (!j[i].is_number()) ctx.Fail(std::string("expected a number, got ") + JsonTypeName(j[i]));
    out[i] = j[i].get<float>();
  }
}

// Colours are [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
void FieldTraits<Color>::FromJson(const json& j, Color& out, LoadContext& ctx) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
               s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!hex) ctx.Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"" + s + "\"");
    auto byte = [&](size_t at) { return static_cast<float>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.0f; };
    // Each call reads two hex digits: "#ff8000" gives 255/255 = 1, 128/255 = about 0.502 and 0,
    // with alpha 1 because there is no fourth pair.
    out = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    return;
  }
  if (!j.is_array() || (j.size() != 3 && j.size() != 4))
    ctx.Fail(std::string("expected a colour [r, g, b, a], got ") + JsonTypeName(j));
  // Slots start at 1, so a three-number colour stays opaque.
  float f[4] = {1, 1, 1, 1};
  ReadFloats(j, f, j.size(), ctx);
  out = {f[0], f[1], f[2], f[3]};
}

}  // namespace eng
