#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldTraits.h"

namespace eng {

class Engine;

// An operation that content binds to a control:
//   {"target": "LobbyManager", "call": "TripStartButtonClick", "args": [2]}
// target is an object path from the scene roots (or a bare object name),
// optionally "PATH:Class" for one component; the first component of the
// target that registered `call` runs it. Arguments are numbers, texts,
// booleans, lists, or "@PATH" / "@PATH:Class" for an object or component
// (looked up when the call runs).
struct BoundCall {
  std::string target;
  std::string call;
  std::vector<Value> args;
  bool operator==(const BoundCall&) const = default;
};

// Runs the call; false (with a log line naming `who`) when the target, the
// operation or an argument cannot be found or the arguments do not fit.
bool RunBoundCall(Engine& engine, const BoundCall& call, const std::string& who);
void RunBoundCalls(Engine& engine, const std::vector<BoundCall>& calls, const std::string& who);
// What RunBoundCall would find wrong, without running it: "" when the target,
// the operation and every argument resolve and the arguments fit.
std::string CheckBoundCall(Engine& engine, const BoundCall& call);

Value ValueFromJson(const json& j, LoadContext& ctx);

template <>
struct FieldTraits<BoundCall> {
  // Automation sees and writes [target, call, [args...]].
  static Value ToValue(const BoundCall& b) { return Value::List{b.target, b.call, Value::List(b.args)}; }
  static bool FromValue(const Value& v, BoundCall& out) {
    auto* l = v.As<Value::List>();
    if (!l || l->size() < 2 || l->size() > 3) return false;
    auto* t = (*l)[0].As<std::string>();
    auto* c = (*l)[1].As<std::string>();
    if (!t || !c) return false;
    BoundCall b{*t, *c, {}};
    if (l->size() == 3) {
      auto* a = (*l)[2].As<Value::List>();
      if (!a) return false;
      b.args = *a;
    }
    out = std::move(b);
    return true;
  }
  static void FromJson(const json& j, BoundCall& out, LoadContext& ctx);
};

}  // namespace eng
