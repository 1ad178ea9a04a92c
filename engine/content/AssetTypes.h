/*
 * Defines the value types for bilingual texts, sprites and sounds, with the FieldTraits that let
 * fields of these types be loaded and scripted. FromJson serves content loading and reports
 * trouble through the LoadContext, while ToValue and FromValue convert to and from the generic
 * Value. Sprite and sound references are plain texts in a Value, and only FromJson asks the
 * context whether the asset exists.
 */
#pragma once
#include <array>
#include <string>

#include "engine/core/FieldTraits.h"

namespace eng {

// A text in both languages: index 0 Korean, 1 English. Content writes it as
// ["한국어", "English"].
struct LocText {
  std::array<std::string, 2> texts;
  // Any number other than 0 selects English, so no index runs past the array.
  const std::string& Get(int countryNum) const { return texts[countryNum == 0 ? 0 : 1]; }
  const std::string& operator[](int i) const { return Get(i); }
  bool operator==(const LocText&) const = default;
};

// A sprite by sprite path ("Tool/UI_Tool_3"); empty means none.
struct SpriteRef {
  std::string path;
  bool empty() const { return path.empty(); }
  bool operator==(const SpriteRef&) const = default;
};

// A sound clip by name ("stoneHit"); empty means none.
struct SoundRef {
  std::string name;
  bool empty() const { return name.empty(); }
  bool operator==(const SoundRef&) const = default;
};

template <>
struct FieldTraits<LocText> {
  static Value ToValue(const LocText& t) { return Value::List{t.texts[0], t.texts[1]}; }
  static bool FromValue(const Value& v, LocText& out) {
    auto* l = v.As<Value::List>();
    // Both entries are checked before out is written, so a refused value leaves the old texts in
    // place.
    if (!l || l->size() != 2) return false;
    auto* a = (*l)[0].As<std::string>();
    auto* b = (*l)[1].As<std::string>();
    if (!a || !b) return false;
    out.texts = {*a, *b};
    return true;
  }
  static void FromJson(const json& j, LocText& out, LoadContext& ctx) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_string() || !j[1].is_string())
      ctx.Fail("expected two texts [\"Korean\", \"English\"]");
    out.texts = {j[0].get<std::string>(), j[1].get<std::string>()};
  }
};

template <>
struct FieldTraits<SpriteRef> {
  static Value ToValue(const SpriteRef& s) { return s.path; }
  static bool FromValue(const Value& v, SpriteRef& out) { return FieldTraits<std::string>::FromValue(v, out.path); }
  static void FromJson(const json& j, SpriteRef& out, LoadContext& ctx) {
    // In content null means the same as an empty path: no sprite, and nothing to check.
    if (j.is_null()) return out.path.clear();
    FieldTraits<std::string>::FromJson(j, out.path, ctx);
    if (!out.path.empty()) ctx.CheckAsset(AssetKind::Sprite, out.path);
  }
};

template <>
struct FieldTraits<SoundRef> {
  static Value ToValue(const SoundRef& s) { return s.name; }
  static bool FromValue(const Value& v, SoundRef& out) { return FieldTraits<std::string>::FromValue(v, out.name); }
  static void FromJson(const json& j, SoundRef& out, LoadContext& ctx) {
    // As with sprites, null clears the name and skips the asset check.
    if (j.is_null()) return out.name.clear();
    FieldTraits<std::string>::FromJson(j, out.name, ctx);
    if (!out.name.empty()) ctx.CheckAsset(AssetKind::Sound, out.name);
  }
};

}  // namespace eng
