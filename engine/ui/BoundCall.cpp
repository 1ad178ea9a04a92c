/*
 * Turns calls described as data into operations invoked on live components. Prepare finds the
 * target component through Resolve and swaps "@" arguments for object references through
 * ResolveArgs; RunBoundCall then invokes the operation, while CheckBoundCall only tests whether
 * the arguments fit. Nothing is kept between runs: each run looks its names up again, so a call
 * may be loaded before its target exists. Failures travel as error texts, where an empty text
 * means success.
 */
#include "engine/ui/BoundCall.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

// "Path" or "Path:Class" -> object and optional component.
struct Target {
  GameObject* object = nullptr;
  Component* component = nullptr;
  std::string error;
};

// Splits at the last colon, so "Lobby/Door:Button" gives path "Lobby/Door" and class "Button". The
// comma in the failing returns stores the error and then returns all of t. The object may already
// be set when the component lookup fails, so callers must test error, not object.
Target Resolve(Engine& engine, const std::string& targetText) {
  Target t;
  size_t colon = targetText.rfind(':');
  std::string path = colon == std::string::npos ? targetText : targetText.substr(0, colon);
  t.object = engine.FindAny(path);
  // Second lookup, for bare names only; a path with a slash gets no other chance.
  if (!t.object && path.find('/') == std::string::npos) t.object = engine.Find(path);
  if (!t.object) return t.error = "no object '" + path + "'", t;
  if (colon != std::string::npos) {
    auto [cls, selector] = SplitSelector(targetText.substr(colon + 1));
    const TypeInfo* type = TypeRegistry::Find(cls);
    if (!type) return t.error = "no component class '" + cls + "'", t;
    t.component = PickComponent(*t.object, *type, selector);
    if (!t.component)
      return t.error = "object '" + path + "' has no " + cls + (selector.empty() ? "" : " with " + selector), t;
  }
  return t;
}

// Works on a copy, so the stored call keeps its "@" texts for the next run. Stops at the first
// argument that cannot be resolved, leaving out partly converted. A text starting with "@" is
// taken as a reference, so it cannot be passed as plain text.
bool ResolveArgs(Engine& engine, const std::vector<Value>& in, std::vector<Value>& out, std::string& error) {
  out.assign(in.begin(), in.end());
  for (Value& v : out) {
    if (auto* s = v.As<std::string>(); s && !s->empty() && (*s)[0] == '@') {
      Target t = Resolve(engine, s->substr(1));
      if (!t.error.empty()) return error = "argument " + *s + ": " + t.error, false;
      const Object* o = t.component ? static_cast<const Object*>(t.component) : t.object;
      v = Value(ObjectRefValue{o->id()});
    } else if (auto* l = v.As<Value::List>()) {
      // Nested lists are resolved too, as in [1, ["@Door"]]. The result is built apart because l
      // points into v, which the assignment replaces.
      std::vector<Value> inner;
      if (!ResolveArgs(engine, *l, inner, error)) return false;
      v = Value(std::move(inner));
    }
  }
  return true;
}

// The component that answers the call and its resolved arguments, or why
// there is none.
struct Prepared {
  Component* component = nullptr;
  std::vector<Value> args;
  std::string error;
};

Prepared Prepare(Engine& engine, const BoundCall& call) {
  Prepared p;
  Target t = Resolve(engine, call.target);
  if (!t.error.empty()) return p.error = t.error, p;
  if (!ResolveArgs(engine, call.args, p.args, p.error)) return p;
  Component* c = t.component;
  // Without a named class, the first component in the object's order that has the operation
  // answers. A named class is the only candidate, even if a sibling component has the operation.
  if (!c) {
    for (auto& comp : t.object->components())
      if (comp->Type().FindOp(call.call)) {
        c = comp.get();
        break;
      }
    if (!c) return p.error = "no component there has that operation", p;
  } else if (!c->Type().FindOp(call.call)) {
    return p.error = c->Type().name + " has no such operation", p;
  }
  p.component = c;
  return p;
}

}  // namespace

bool RunBoundCall(Engine& engine, const BoundCall& call, const std::string& who) {
  auto fail = [&](const std::string& why) {
    Log::Info(who + ": cannot call " + call.call + " on '" + call.target + "': " + why);
    return false;
  };
  Prepared p = Prepare(engine, call);
  if (!p.error.empty()) return fail(p.error);
  if (!p.component->Invoke(call.call, p.args)) return fail("the arguments do not fit");
  return true;
}

std::string CheckBoundCall(Engine& engine, const BoundCall& call) {
  Prepared p = Prepare(engine, call);
  if (!p.error.empty()) return p.error;
  // Not null here: Prepare succeeds only with a component whose type has this operation.
  const OpInfo* op = p.component->Type().FindOp(call.call);
  if (!op->accepts(p.args))
    return "the arguments do not fit " + p.component->Type().name + "." + call.call + " (" + std::to_string(op->arity) +
           " expected, " + std::to_string(p.args.size()) + " given)";
  return "";
}

void RunBoundCalls(Engine& engine, const std::vector<BoundCall>& calls, const std::string& who) {
  // A call may rebuild the very control that holds the list; run a copy.
  std::vector<BoundCall> copy = calls;
  // The result is ignored, so a failed call is logged and the rest still run. Each call is
  // resolved just before it runs and can therefore reach objects that an earlier one created.
  for (const BoundCall& c : copy) RunBoundCall(engine, c, who);
}

// The JSON type picks the value type: 2 becomes an int, 2.0 a float, null an empty Value. Arrays
// convert recursively, and objects are refused.
Value ValueFromJson(const json& j, LoadContext& ctx) {
  switch (j.type()) {
    case json::value_t::null: return Value();
    case json::value_t::boolean: return j.get<bool>();
    case json::value_t::number_integer:
    case json::value_t::number_unsigned: {
      // Read as 64 bits so the check sees the number before the cast narrows it: 3000000000 is
      // above INT32_MAX and goes to ctx.Fail.
      auto wide = j.get<long long>();
      if (wide < INT32_MIN || wide > INT32_MAX) ctx.Fail("int out of 32-bit range");
      return static_cast<int>(wide);
    }
    case json::value_t::number_float: return j.get<float>();
    case json::value_t::string: return j.get<std::string>();
    case json::value_t::array: {
      Value::List l;
      for (const auto& e : j) l.push_back(ValueFromJson(e, ctx));
      return l;
    }
    default: break;
  }
  ctx.Fail(std::string("an argument cannot be ") + JsonTypeName(j));
  return Value();
}

void FieldTraits<BoundCall>::FromJson(const json& j, BoundCall& out, LoadContext& ctx) {
  if (!j.is_object()) ctx.Fail(std::string("expected {\"target\", \"call\", \"args\"}, got ") + JsonTypeName(j));
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "target" && it.key() != "call" && it.key() != "args")
      ctx.Fail("unknown key '" + it.key() + "' in a bound call (target, call, args)");
  // contains must come first: operator[] on a const json is undefined for a missing key.
  if (!j.contains("target") || !j["target"].is_string()) ctx.Fail("a bound call needs a \"target\" text");
  if (!j.contains("call") || !j["call"].is_string()) ctx.Fail("a bound call needs a \"call\" text");
  // Filled apart and moved into out at the end, so a call without "args" gets an empty list rather
  // than keeping out's old arguments.
  BoundCall b;
  b.target = j["target"].get<std::string>();
  b.call = j["call"].get<std::string>();
  if (j.contains("args")) {
    if (!j["args"].is_array()) ctx.Fail("\"args\" of a bound call must be an array");
    for (const auto& a : j["args"]) b.args.push_back(ValueFromJson(a, ctx));
  }
  out = std::move(b);
}

}  // namespace eng
