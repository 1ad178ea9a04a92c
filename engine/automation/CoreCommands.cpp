/*
 * Implements the built-in script commands as free functions over a CommandContext. Most check
 * their argument count, resolve a target by name, act on it and print a line that starts with the
 * command's name. A failure is thrown as ScriptError, which ScriptDriver::Run reports before
 * ending the script. RegisterCoreCommands enters them in the driver's registry and fills the names
 * other layers have not claimed with a command that fails clearly.
 */
#include "engine/automation/CoreCommands.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "engine/automation/ScriptDriver.h"
#include "engine/automation/Targets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

// Joins the target at word i and the field at word i + 1 into "TARGET.FIELD" for the output.
std::string TargetField(const CommandContext& c, size_t i) { return c.Arg(i) + "." + c.Arg(i + 1); }

void WaitCmd(CommandContext& c) {
  c.Expect(1, 1, "wait SECONDS");
  float s = c.ArgFloatIn(1, 0, kMaxScriptWaitSeconds);
  // Rounds to the nearest frame at 60 per second: 0.51 s is 30.6 frames, so 31 run, while 0.005 s
  // is 0.3 and runs none.
  c.Frames(std::llround(static_cast<double>(s) * 60.0));
}

void Frames(CommandContext& c) {
  c.Expect(1, 1, "frames N");
  int n = c.ArgInt(1);
  // The limit is the same hour that wait has, 3600 * 60 = 216000 frames. The cast in the message
  // keeps decimals out of the printed number.
  if (n < 0 || n > kMaxScriptWaitSeconds * 60)
    throw ScriptError("frames needs a count from 0 to " + std::to_string(static_cast<int>(kMaxScriptWaitSeconds * 60)));
  c.Frames(n);
}

void Load(CommandContext& c) {
  c.Expect(1, 1, "load NAME");
  // Between frames is where the game's own end-of-frame load happens; the
  // frame that follows is the new scene's first.
  if (!c.engine().LoadSceneNow(c.Arg(1))) throw ScriptError("scene '" + c.Arg(1) + "' did not load (see log)");
  c.Frames(1);
}

void Get(CommandContext& c) {
  c.Expect(2, 2, "get TARGET FIELD");
  Target t = ResolveTarget(c.engine(), c.Arg(1));
  c.Print("get " + TargetField(c, 1) + " = " + FormatValue(GetTargetField(t, c.Arg(2))));
}

// The value starts at word 3, after the command, target and field. No upper count is checked,
// because a list may spread over several words.
void Set(CommandContext& c) {
  if (c.argc() < 3) throw ScriptError("usage: set TARGET FIELD VALUE");
  Target t = ResolveTarget(c.engine(), c.Arg(1));
  Value v;
  if (c.argc() == 3) {
    // The word is passed whole, not just its text, so the parser also sees whether it was quoted.
    v = ParseScriptValue(c.engine(), c.words[3]);
  } else {  // a list written with blanks: [1, 2, 3]
    std::string joined;
    // Puts one blank back between the words: "[1,", "2," and "3]" become "[1, 2, 3]" again.
    for (size_t i = 3; i < c.words.size(); ++i) joined += (i > 3 ? " " : "") + c.words[i].text;
    v = ParseScriptValue(c.engine(), ScriptWord{joined, false});
  }
  SetTargetField(t, c.Arg(2), v);
}

// Tries two routes. If the first argument names a registered type and FindAny finds nothing by
// that name, the type's own class operation is called. Otherwise the name is resolved to a live
// target and the operation is invoked on one of its components. Either way the argument count must
// equal the operation's arity, and a result is printed only if there is one.
void Call(CommandContext& c) {
  if (c.argc() < 2) throw ScriptError("usage: call TARGET OPERATION [ARGS]");
  const std::string& op = c.Arg(2);
  std::vector<Value> args;
  for (size_t i = 3; i < c.words.size(); ++i) args.push_back(ParseScriptValue(c.engine(), c.words[i]));
  // A class's own operation needs no live instance.
  if (const TypeInfo* type = TypeRegistry::Find(c.Arg(1)); type && !c.engine().FindAny(c.Arg(1))) {
    // A type without such a class operation falls through to the target lookup below.
    if (const ClassOpInfo* info = type->FindClassOp(op)) {
      Value result;
      // The arity is compared first, so the operation is never called with the wrong number of
      // arguments.
      if (info->arity != args.size() || !info->call(args, result))
        throw ScriptError(op + " takes " + std::to_string(info->arity) + " argument(s), got " +
                          std::to_string(args.size()));
      if (!result.IsNone()) c.Print("call " + c.Arg(1) + "." + op + " = " + FormatValue(result));
      return;
    }
  }
  Target t = ResolveTarget(c.engine(), c.Arg(1));
  Component* target = t.component;
  // The target named an object rather than a component, so the first component in the object's
  // order that has the operation takes the call.
  if (!target) {
    for (auto& comp : t.object->components())
      if (comp->Type().FindOp(op)) {
        target = comp.get();
        break;
      }
  }
  // Covers both cases: no component of the object has the operation, or the component that was
  // named lacks it.
  if (!target || !target->Type().FindOp(op)) throw ScriptError("no operation '" + op + "' on " + c.Arg(1));
  const OpInfo* info = target->Type().FindOp(op);
  if (info->arity != args.size())
    throw ScriptError(op + " takes " + std::to_string(info->arity) + " argument(s), got " +
                      std::to_string(args.size()));
  Value result;
  // The count is already known to be right, so a refusal here is reported as arguments that do not
  // fit.
  if (!target->Invoke(op, args, &result)) throw ScriptError("arguments do not fit " + op);
  if (!result.IsNone()) c.Print("call " + c.Arg(1) + "." + op + " = " + FormatValue(result));
}

std::string Pos(GameObject* o) {
  Vec2 p = o->transform().position();
  return "pos=(" + FormatFloat(p.x) + "," + FormatFloat(p.y) + ")";
}

void Find(CommandContext& c) {
  c.Expect(1, 1, "find TARGET");
  Target t = ResolveTarget(c.engine(), c.Arg(1));
  GameObject* o = t.object;
  // No blank is added before the describers' text; each describer has to bring its own.
  c.Print("find " + o->Path() + " active=" + (o->activeInHierarchy() ? "1" : "0") + " " + Pos(o) +
          ScriptDriver::DescribeForFind(o));
}

// Prints a line for each live, active object, with the given tag if there is one, then the total.
// The total comes even when it is 0, so a reader can tell where the list ends.
void Objects(CommandContext& c) {
  c.Expect(0, 1, "objects [TAG]");
  int n = 0;
  for (GameObject* o : c.engine().Objects()) {
    if (!o->activeInHierarchy() || o->isDestroying()) continue;
    if (c.argc() == 1 && o->tag != c.Arg(1)) continue;
    c.Print("object " + o->Path() + " tag=" + o->tag + " " + Pos(o) + ScriptDriver::DescribeForObjects(o));
    ++n;
  }
  c.Print("objects " + std::to_string(n));
}

void LogCmd(CommandContext& c) {
  c.Expect(0, 0, "log");
  for (auto& line : Log::Drain()) c.Print("log " + line);  // Log keeps each message on one line
}

// Expectations other layers add ("expect pref", "expect text") register as
// "expect:pref" and so on.
void Expect(CommandContext& c) {
  // Every kind throws on a mismatch and the three handled here print nothing on success. The kind
  // counts as an argument, so "expect scene Menu" has two.
  if (c.argc() < 1) throw ScriptError("usage: expect pref|text|scene|active|get ...");
  const std::string& what = c.Arg(1);
  if (what == "scene") {
    c.Expect(2, 2, "expect scene NAME");
    if (c.engine().sceneName() != c.Arg(2))
      throw ScriptError("expected scene " + c.Arg(2) + ", got " + c.engine().sceneName());
  } else if (what == "active") {
    c.Expect(3, 3, "expect active TARGET 0/1");
    Target t = ResolveTarget(c.engine(), c.Arg(2));
    // Only "1" and "true" ask for an active object; any other word asks for an inactive one.
    bool want = c.Arg(3) == "1" || c.Arg(3) == "true";
    if (t.object->activeInHierarchy() != want)
      throw ScriptError("expected " + c.Arg(2) + " active=" + c.Arg(3) + ", got " +
                        (t.object->activeInHierarchy() ? "1" : "0"));
  } else if (what == "get") {
    c.Expect(4, 4, "expect get TARGET FIELD VALUE");
    Target t = ResolveTarget(c.engine(), c.Arg(2));
    Value v = GetTargetField(t, c.Arg(3));
    if (!ValueMatches(v, c.words[4]))
      throw ScriptError("expected " + c.Arg(2) + "." + c.Arg(3) + " = " + c.Arg(4) + ", got " + FormatValue(v));
  } else {
    // Drops "expect" and renames the kind, so "expect pref coins 5" runs as "expect:pref coins 5".
    // A kind nobody registered then fails as an unknown command.
    std::vector<ScriptWord> rest(c.words.begin() + 1, c.words.end());
    rest[0].text = "expect:" + what;
    std::string line;
    // The line is split again by RunLine, so quoted words get their quotes back; otherwise text
    // with blanks would fall apart into several words.
    for (auto& w : rest) line += (line.empty() ? "" : " ") + (w.quoted ? QuoteText(w.text) : w.text);
    c.driver.RunLine(line);
  }
}

void Quit(CommandContext& c) {
  c.Expect(0, 0, "quit");
  c.engine().Quit();
  // Quitting the engine does not set the driver's own stop flag; this does, and RunLine then
  // returns false.
  c.driver.StopAfterThisLine();
}

void Unavailable(CommandContext& c) {
  throw ScriptError("command '" + c.words[0].text + "' is not available in this build");
}

}  // namespace

// The core commands replace any entry of the same name, while the placeholders at the end are
// added only where a name is free. Other layers can therefore register theirs before or after this
// call.
void RegisterCoreCommands() {
  ScriptDriver::Register("wait", WaitCmd);
  ScriptDriver::Register("frames", Frames);
  ScriptDriver::Register("scene", [](CommandContext& c) {
    c.Expect(0, 0, "scene");
    c.Print("scene " + c.engine().sceneName());
  });
  ScriptDriver::Register("load", Load);
  ScriptDriver::Register("get", Get);
  ScriptDriver::Register("set", Set);
  ScriptDriver::Register("call", Call);
  ScriptDriver::Register("find", Find);
  ScriptDriver::Register("objects", Objects);
  ScriptDriver::Register("log", LogCmd);
  ScriptDriver::Register("expect", Expect);
  ScriptDriver::Register("quit", Quit);
  // Layers that provide these replace the entries when they register.
  for (const char* name :
       {"press", "drag", "release", "worldpress", "worlddrag", "worldrelease", "tap", "hold", "text", "sounds",
        "screenshot", "camera", "aim", "throw", "stage", "cards", "pick", "ads", "expect:text"})
    if (!ScriptDriver::Has(name)) ScriptDriver::Register(name, Unavailable);
}

}  // namespace eng
