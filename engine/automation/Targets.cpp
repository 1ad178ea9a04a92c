/*
 * Connects script text to live objects. ResolveTarget turns a target text into an object, plus a
 * component where a class is named; GetTargetField and SetTargetField then work by field name on
 * that pair. ParseScriptValue turns a script word into a typed value and calls ResolveTarget
 * itself for references, while ValueMatches compares a value with expected text and also picks the
 * component in CLASS[FIELD=VALUE]. Problems leave as ScriptError. A Target holds plain pointers
 * into the engine, so use it only while those objects live.
 */
#include "engine/automation/Targets.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/automation/ScriptDriver.h"
#include "engine/automation/ScriptError.h"
#include "engine/core/Engine.h"

namespace eng {

namespace {

const TypeInfo& ComponentType(const std::string& name) {
  const TypeInfo* t = TypeRegistry::Find(name);
  if (!t) throw ScriptError("unknown component class '" + name + "'");
  return *t;
}

bool ParseInt(const std::string& s, int& out) {
  // from_chars stops at the first character it cannot use, so 12a fails on the pointer test and a
  // number past the int range fails on the error code.
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Finite numbers only: inf, nan and floats past the float range are no value a field can hold.
bool ParseFloat(const std::string& s, float& out) {
  // Text that is no number returns false so the caller can try another reading, but a number too
  // large throws: 1e39 is above the float maximum of about 3.4e38.
  if (s.empty()) return false;
  char* end = nullptr;
  double d = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size()) return false;
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
    throw ScriptError("'" + s + "' is not a finite number");
  out = static_cast<float>(d);
  return true;
}

bool LooksLikeWholeNumber(const std::string& s) {
  size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
  return i < s.size() && s.find_first_not_of("0123456789", i) == std::string::npos;
}

// Coordinates and angles set on objects: finite and within what a scene can mean.
bool Sane(Vec2 p) { return std::fabs(p.x) <= kMaxScriptNumber && std::fabs(p.y) <= kMaxScriptNumber; }

Value FromJson(const nlohmann::json& j) {
  if (j.is_boolean()) return j.get<bool>();
  // Integers are tested first because is_number() is true for them as well and would turn them
  // into floats.
  if (j.is_number_integer()) return j.get<int>();
  if (j.is_number()) return j.get<float>();
  if (j.is_string()) return j.get<std::string>();
  if (j.is_array()) {
    Value::List l;
    for (auto& e : j) l.push_back(FromJson(e));
    return l;
  }
  // JSON null and objects end here, giving the same value as the script word none.
  return Value();
}

}  // namespace

Target ResolveTarget(Engine& engine, const std::string& text) {
  Target t;
  size_t bracket = text.find('[');
  size_t colon = text.rfind(':');
  // Brackets are handled before colons, so the VALUE part may contain a colon.
  if (bracket != std::string::npos) {
    if (text.back() != ']') throw ScriptError("bad target '" + text + "'");
    const TypeInfo& type = ComponentType(text.substr(0, bracket));
    // Door[id=3] has 10 characters with the bracket at 4, so cond takes 10 - 4 - 2 = 4 characters:
    // id=3.
    std::string cond = text.substr(bracket + 1, text.size() - bracket - 2);
    size_t eq = cond.find('=');
    if (eq == std::string::npos) throw ScriptError("bad target '" + text + "': expected CLASS[FIELD=VALUE]");
    std::string field = cond.substr(0, eq);
    ScriptWord want{cond.substr(eq + 1), false};
    if (!type.FindField(field)) throw ScriptError("unknown field '" + field + "' of " + type.name);
    // The first match in engine order wins. The field is looked up on the component's own type,
    // which may derive from the class named.
    for (GameObject* o : engine.Objects())
      for (auto& c : o->components())
        if (c->Type().IsA(type))
          if (const FieldInfo* f = c->Type().FindField(field); f && ValueMatches(f->get(*c), want)) return {o, c.get()};
    throw ScriptError("no " + type.name + " with " + cond);
  }
  if (colon != std::string::npos) {
    std::string path = text.substr(0, colon);
    const TypeInfo& type = ComponentType(text.substr(colon + 1));
    t.object = engine.FindAny(path);
    if (!t.object) throw ScriptError("unknown object '" + path + "'");
    t.component = t.object->GetComponent(type);
    if (!t.component) throw ScriptError("object '" + path + "' has no " + type.name);
    return t;
  }
  // An object path wins over a class name, so an object named like a class hides that class;
  // PATH:CLASS still reaches the component.
  if (GameObject* o = engine.FindAny(text)) return {o, nullptr};
  if (const TypeInfo* type = TypeRegistry::Find(text)) {
    t.component = engine.FindComponent(*type, true);
    if (!t.component) throw ScriptError("no live " + text);
    t.object = t.component->gameObject();
    return t;
  }
  throw ScriptError("unknown target '" + text + "'");
}

Value ParseScriptValue(Engine& engine, const ScriptWord& w) {
  // Quoting switches off every other reading: "5" and "true" in quotes stay texts.
  if (w.quoted) return w.text;
  const std::string& s = w.text;
  if (s == "true") return true;
  if (s == "false") return false;
  if (s == "none" || s == "null") return Value();
  int i;
  // Int comes before float because ParseFloat would accept 5 too. A whole number that does not
  // fit, such as 2147483648, is refused rather than rounded to a float.
  if (ParseInt(s, i)) return i;
  if (LooksLikeWholeNumber(s)) throw ScriptError("'" + s + "' is out of the 32-bit integer range");
  float f;
  if (ParseFloat(s, f)) return f;
  if (!s.empty() && s[0] == '@') {
    Target t = ResolveTarget(engine, s.substr(1));
    // The reference is to the component when the target named one, otherwise to the object.
    Object* o = t.component ? static_cast<Object*>(t.component) : t.object;
    return ObjectRefValue{o->id()};
  }
  // The shortest vector, (1,2), has 5 characters. Two numbers give a Vec2 and three a Vec3; if a
  // part is not a number, the word falls through and ends as a text.
  if (s.size() >= 5 && s.front() == '(' && s.back() == ')') {
    std::string inner = s.substr(1, s.size() - 2);
    size_t comma = inner.find(',');
    float x, y;
    if (comma != std::string::npos && ParseFloat(inner.substr(0, comma), x)) {
      std::string rest = inner.substr(comma + 1);
      size_t c2 = rest.find(',');
      float z;
      if (c2 == std::string::npos && ParseFloat(rest, y)) return Vec2{x, y};
      if (c2 != std::string::npos && ParseFloat(rest.substr(0, c2), y) && ParseFloat(rest.substr(c2 + 1), z))
        return Vec3{x, y, z};
    }
  }
  if (!s.empty() && s.front() == '[') {
    // With exceptions off, bad JSON comes back as a discarded value, so [abc stays a text.
    auto j = nlohmann::json::parse(s, nullptr, false);
    if (!j.is_discarded() && j.is_array()) return FromJson(j);
  }
  return s;  // a bare word is a text
}

namespace {
const FieldInfo* FindFieldOn(const Target& t, const std::string& field, Component*& owner) {
  // A named component is the only one searched; otherwise the object's components are tried in
  // order and owner tells which one had the field.
  if (t.component) {
    owner = t.component;
    return t.component->Type().FindField(field);
  }
  for (auto& c : t.object->components())
    if (const FieldInfo* f = c->Type().FindField(field)) {
      owner = c.get();
      return f;
    }
  return nullptr;
}
}  // namespace

Value GetTargetField(const Target& t, const std::string& field) {
  Component* owner = nullptr;
  if (const FieldInfo* f = FindFieldOn(t, field, owner)) return f->get(*owner);
  GameObject* o = t.object;
  // Object properties come after component fields, so a component field called position hides the
  // object's own. With a component named they are not tried at all.
  if (!t.component) {
    if (field == "active") return o->activeSelf();
    if (field == "activeInHierarchy") return o->activeInHierarchy();
    if (field == "position") return o->transform().position();
    if (field == "localPosition") return o->transform().localPosition();
    if (field == "rotation") return o->transform().rotation();
    if (field == "scale") return o->transform().localScale();
    if (field == "name") return o->name;
    if (field == "tag") return o->tag;
  }
  throw ScriptError("unknown field '" + field + "' on " + o->Path());
}

void SetTargetField(const Target& t, const std::string& field, const Value& v) {
  Component* owner = nullptr;
  if (const FieldInfo* f = FindFieldOn(t, field, owner)) {
    // CheckContent judges the component as it stands, so the new value must be set first; the old
    // one is kept to put back if it is refused.
    Value before = f->get(*owner);
    if (!f->set(*owner, v)) throw ScriptError("cannot set " + field + " to " + FormatValue(v));
    // The same rules as content: a value the component cannot work with is refused, not kept.
    if (std::string problem = owner->CheckContent(); !problem.empty()) {
      f->set(*owner, before);
      throw ScriptError("cannot set " + field + " to " + FormatValue(v) + ": " + problem);
    }
    return;
  }
  GameObject* o = t.object;
  bool b;
  Vec2 p;
  float r;
  if (!t.component) {
    if (field == "active" && FieldTraits<bool>::FromValue(v, b)) return o->SetActive(b);
    if (field == "position" && FieldTraits<Vec2>::FromValue(v, p) && Sane(p)) return o->transform().SetPosition(p);
    if (field == "localPosition" && FieldTraits<Vec2>::FromValue(v, p) && Sane(p))
      return o->transform().SetLocalPosition(p);
    if (field == "rotation" && v.ToFloat(r) && Sane({r, 0})) return o->transform().SetRotation(r);
    if (field == "scale" && FieldTraits<Vec2>::FromValue(v, p) && Sane(p)) return o->transform().SetLocalScale(p);
    // Reached when the value has the wrong type or is out of range, e.g. a scale of 2000000; this
    // keeps a bad value apart from an unknown field. Writing name or tag ends in the throw below.
    if (field == "position" || field == "localPosition" || field == "rotation" || field == "scale")
      throw ScriptError("cannot set " + field + " to " + FormatValue(v) + ": expected finite numbers within ±1e6");
  }
  throw ScriptError("unknown or unsettable field '" + field + "' on " + o->Path());
}

bool ValueMatches(const Value& actual, const ScriptWord& expected) {
  const std::string& e = expected.text;
  if (auto* s = actual.As<std::string>()) return *s == e || QuoteText(*s) == e;
  float want;
  float got;
  // The tolerance grows with the expected value: for 200 it is 1e-4 * 200 = 0.02, and below 1 it
  // stays at 1e-4. An int is not compared here but by its formatted text at the end.
  if (actual.As<float>() && ParseFloat(e, want) && actual.ToFloat(got))
    return std::fabs(got - want) <= 1e-4f * std::max(1.0f, std::fabs(want));
  if (auto* b = actual.As<bool>()) return e == (*b ? "true" : "false") || e == (*b ? "1" : "0");
  return FormatValue(actual) == e;
}

}  // namespace eng
