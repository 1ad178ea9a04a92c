/*
 * Turns a controller's JSON into the immutable tables that animators play from, and caches the
 * result by name. Load checks the name, LoadFile reads and parses the text, and Parse runs
 * ReadController, which fills parameters, clips, states and transitions in that order because each
 * part refers to earlier ones by index. Names are resolved and values checked here, so playback
 * can index the tables without checking. A problem ends the whole read: it arrives in Parse as a
 * JsonFault and becomes an error text with a null controller.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/content/Assets.h"
#include "engine/content/JsonPathReader.h"
#include "engine/core/TypeInfo.h"

namespace eng {

using json = nlohmann::json;

// The three lookups return the position in their vector, or -1 if the name is absent. Conditions,
// states and transitions store these positions, so the vectors must not be reordered once
// something refers to them.
int AnimatorController::FindState(const std::string& n) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == n) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(const std::string& n) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == n) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindClip(const std::string& n) const {
  for (size_t i = 0; i < clips.size(); ++i)
    if (clips[i].name == n) return static_cast<int>(i);
  return -1;
}

namespace {

// Walks the JSON keeping the pointer of the value being read, so every
// problem names where it is.
class Reader : public JsonPathReader {
 public:
  // Whole numbers pass as well, so a key may be written as 1 or 1.0. The readers below rely on
  // Fail not returning: the conversion after it assumes the type was right.
  float Number(const json& j, const char* what) const {
    if (!j.is_number()) Fail(std::string(what) + " must be a number, got " + j.type_name());
    return j.get<float>();
  }
  std::string Text(const json& j, const char* what) const {
    if (!j.is_string()) Fail(std::string(what) + " must be a text, got " + j.type_name());
    return j.get<std::string>();
  }
  bool Flag(const json& j, const char* what) const {
    if (!j.is_boolean()) Fail(std::string(what) + " must be true or false, got " + j.type_name());
    return j.get<bool>();
  }
};

// Takes the short form "open": "trigger" or the long form with "type" and an optional "default".
// Without a default, the value set by AnimatorParameter itself stays.
AnimatorParameter ReadParameter(Reader& r, const std::string& name, const json& j) {
  Reader::Scope s(r, "parameters/" + name);
  AnimatorParameter p;
  p.name = name;
  std::string type;
  const json* def = nullptr;
  if (j.is_string()) {
    type = j.get<std::string>();
  } else {
    r.Only(j, {"type", "default"});
    // Checked before the lookup because operator[] on a const json must not be given a missing
    // key. The other readers test contains first for the same reason.
    if (!j.contains("type")) r.Fail("missing \"type\"");
    type = r.Text(j["type"], "type");
    if (j.contains("default")) def = &j["default"];
  }
  if (type == "trigger") p.type = AnimatorParamType::Trigger;
  else if (type == "bool") p.type = AnimatorParamType::Bool;
  else if (type == "float") p.type = AnimatorParamType::Float;
  else if (type == "int") p.type = AnimatorParamType::Int;
  else r.Fail("unknown parameter type '" + type + "' (trigger, bool, float, int)");
  if (def) {
    switch (p.type) {
      case AnimatorParamType::Trigger: r.Fail("a trigger has no default");
      case AnimatorParamType::Bool: p.defaultValue = r.Flag(*def, "default") ? 1.0f : 0.0f; break;
      case AnimatorParamType::Float: p.defaultValue = r.Number(*def, "default"); break;
      case AnimatorParamType::Int:
        // 2.0 is refused here as well as 2.5, since JSON numbers written with a fraction are not
        // integers to the library. The accepted value is still stored as a float, like every
        // parameter.
        if (!def->is_number_integer()) r.Fail("default of an int parameter must be a whole number");
        p.defaultValue = def->get<float>();
        break;
    }
  }
  return p;
}

CurveTarget PropertyTarget(Reader& r, const std::string& p) {
  static const std::map<std::string, CurveTarget> kProps = {
      {"position", CurveTarget::Position},    {"position.x", CurveTarget::PositionX},
      {"position.y", CurveTarget::PositionY}, {"scale", CurveTarget::Scale},
      {"scale.x", CurveTarget::ScaleX},       {"scale.y", CurveTarget::ScaleY},
      {"rotation", CurveTarget::Rotation},    {"active", CurveTarget::Active}};
  auto it = kProps.find(p);
  if (it == kProps.end())
    r.Fail("unknown property '" + p +
           "' (position, position.x, position.y, scale, scale.x, scale.y, rotation, active)");
  return it->second;
}

// Fills parallel arrays: one entry in times per key, and its value in flags, texts or numbers.
// Vectors are stored flat, so the keys [0, [1, 2]] and [1, [3, 4]] give times 0, 1 and numbers 1,
// 2, 3, 4 with width 2. Key i then starts at i * width, which is why every key must have the width
// of the first.
void ReadKeys(Reader& r, const json& keys, AnimationCurve& c) {
  Reader::Scope s(r, "keys");
  if (!keys.is_array() || keys.empty()) r.Fail("keys must be a non-empty array of [time, value]");
  for (size_t i = 0; i < keys.size(); ++i) {
    Reader::Scope ks(r, std::to_string(i));
    const json& k = keys[i];
    if (!k.is_array() || k.size() != 2) r.Fail("a key is [time, value]");
    float t = r.Number(k[0], "key time");
    if (t < 0) r.Fail("key time must not be negative");
    // Equal times are refused too. ReadClip depends on this order when it takes the last time as
    // the curve's latest.
    if (!c.times.empty() && t <= c.times.back()) r.Fail("key times must increase");
    const json& v = k[1];
    CurveSample::Kind kind;
    int width = 1;
    if (v.is_boolean()) {
      kind = CurveSample::Kind::Flag;
      c.flags.push_back(v.get<bool>());
    } else if (v.is_string()) {
      kind = CurveSample::Kind::Text;
      c.texts.push_back(v.get<std::string>());
    } else if (v.is_number()) {
      kind = CurveSample::Kind::Number;
      c.numbers.push_back(v.get<float>());
    } else if (v.is_array() && v.size() >= 2 && v.size() <= 4) {
      kind = CurveSample::Kind::Number;
      width = static_cast<int>(v.size());
      for (auto& e : v) c.numbers.push_back(r.Number(e, "key value element"));
    } else {
      r.Fail("key value must be a number, 2 to 4 numbers, true/false or a text");
    }
    // The first key settles kind and width for the curve, and the later ones are held to it.
    if (i == 0) {
      c.kind = kind;
      c.width = width;
    } else if (kind != c.kind || width != c.width) {
      r.Fail("every key of a curve must hold the same kind of value as the first");
    }
    c.times.push_back(t);
  }
}

// Runs after ReadKeys, because kind and width are known only from the keys. Animator::Write reads
// as many numbers as the target needs without checking, so a wrong width has to be stopped here.
void CheckPropertyValue(Reader& r, const AnimationCurve& c) {
  using K = CurveSample::Kind;
  bool ok = true;
  switch (c.target) {
    case CurveTarget::Position: ok = c.kind == K::Number && c.width == 2; break;
    case CurveTarget::Scale: ok = c.kind == K::Number && (c.width == 1 || c.width == 2); break;
    case CurveTarget::PositionX:
    case CurveTarget::PositionY:
    case CurveTarget::ScaleX:
    case CurveTarget::ScaleY:
    case CurveTarget::Rotation: ok = c.kind == K::Number && c.width == 1; break;
    case CurveTarget::Active: ok = c.kind == K::Flag; break;
    // A field's type is not settled here; Animator::Bind compares the keys with the value the live
    // component holds.
    case CurveTarget::Field: break;
  }
  if (!ok) {
    const char* want = c.target == CurveTarget::Position ? "[x, y]"
                       : c.target == CurveTarget::Scale  ? "a number or [x, y]"
                       : c.target == CurveTarget::Active ? "true or false"
                                                         : "a number";
    r.Fail("keys of '" + c.Describe() + "' must hold " + want);
  }
}

AnimationCurve ReadCurve(Reader& r, const json& j) {
  r.Only(j, {"path", "property", "component", "field", "keys", "interp"});
  AnimationCurve c;
  if (j.contains("path")) c.path = r.Text(j["path"], "path");
  bool hasProp = j.contains("property"), hasField = j.contains("component") || j.contains("field");
  // Equal flags mean that both forms were given or neither, and one test refuses both cases.
  // Either "component" or "field" alone counts as the field form, so the missing half gets its own
  // message below.
  if (hasProp == hasField) r.Fail("a curve names either a \"property\" or a \"component\" and \"field\"");
  if (hasProp) {
    c.target = PropertyTarget(r, r.Text(j["property"], "property"));
  } else {
    if (!j.contains("component") || !j.contains("field"))
      r.Fail("a field curve needs both \"component\" and \"field\"");
    c.target = CurveTarget::Field;
    c.component = r.Text(j["component"], "component");
    c.field = r.Text(j["field"], "field");
    // Catches misspelt names while loading. Whether the animated object really has this component
    // is known only when Animator::Bind runs. Component types must be registered before a
    // controller that names them is read.
    const TypeInfo* t = TypeRegistry::Find(c.component);
    if (!t) r.Fail("unknown component '" + c.component + "'");
    const FieldInfo* f = t->FindField(c.field);
    if (!f) r.Fail("component " + c.component + " has no field '" + c.field + "'");
  }
  if (j.contains("interp")) {
    std::string in = r.Text(j["interp"], "interp");
    if (in == "linear") c.interp = CurveInterp::Linear;
    else if (in == "step") c.interp = CurveInterp::Step;
    else if (in == "smooth") c.interp = CurveInterp::Smooth;
    else r.Fail("unknown interp '" + in + "' (linear, step, smooth)");
  }
  if (!j.contains("keys")) r.Fail("missing \"keys\"");
  ReadKeys(r, j["keys"], c);
  CheckPropertyValue(r, c);
  return c;
}

// The object that will receive the call is unknown while reading, so it is enough that one
// registered type has the operation. Animator reports at the time of the event if no component
// there takes it.
bool SomeComponentHasOp(const std::string& op) {
  for (const TypeInfo* t : TypeRegistry::All())
    if (t->FindOp(op)) return true;
  return false;
}

ClipEvent ReadEvent(Reader& r, const json& j) {
  r.Only(j, {"time", "call", "args"});
  ClipEvent e;
  if (!j.contains("time") || !j.contains("call")) r.Fail("an event needs \"time\" and \"call\"");
  e.time = r.Number(j["time"], "time");
  if (e.time < 0) r.Fail("event time must not be negative");
  e.op = r.Text(j["call"], "call");
  if (!SomeComponentHasOp(e.op)) r.Fail("no component has an operation '" + e.op + "'");
  if (j.contains("args")) {
    if (!j["args"].is_array()) r.Fail("args must be an array");
    for (auto& a : j["args"]) {
      // The integer test has to come before the general number test, which is true for integers as
      // well: 3 is passed as an int and 3.0 as a float.
      if (a.is_boolean()) e.args.emplace_back(a.get<bool>());
      else if (a.is_number_integer()) e.args.emplace_back(a.get<int>());
      else if (a.is_number()) e.args.emplace_back(a.get<float>());
      else if (a.is_string()) e.args.emplace_back(a.get<std::string>());
      else r.Fail("event arguments are numbers, texts or true/false");
    }
  }
  return e;
}

// Needs the curves and events before the length, since the latest key or event sets the default
// length and the least one allowed. Keys up to 0.5 and an event at 0.8 give 0.8; an explicit
// length of 2 keeps the last pose for the rest, and 0.6 is refused.
AnimationClip ReadClip(Reader& r, const std::string& name, const json& j) {
  r.Only(j, {"length", "loop", "curves", "events"});
  AnimationClip clip;
  clip.name = name;
  if (j.contains("loop")) clip.loop = r.Flag(j["loop"], "loop");
  float lastKey = 0;
  if (j.contains("curves")) {
    Reader::Scope s(r, "curves");
    if (!j["curves"].is_array()) r.Fail("curves must be an array");
    for (size_t i = 0; i < j["curves"].size(); ++i) {
      Reader::Scope cs(r, std::to_string(i));
      clip.curves.push_back(ReadCurve(r, j["curves"][i]));
      lastKey = std::max(lastKey, clip.curves.back().times.back());
    }
  }
  if (j.contains("events")) {
    Reader::Scope s(r, "events");
    if (!j["events"].is_array()) r.Fail("events must be an array");
    for (size_t i = 0; i < j["events"].size(); ++i) {
      Reader::Scope es(r, std::to_string(i));
      clip.events.push_back(ReadEvent(r, j["events"][i]));
      lastKey = std::max(lastKey, clip.events.back().time);
    }
    // Playback walks the events in list order, so they must be sorted by time. The stable sort
    // keeps events at the same time in file order.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  }
  if (j.contains("length")) {
    clip.length = r.Number(j["length"], "length");
    if (clip.length < 0) r.Fail("length must not be negative");
    if (lastKey > clip.length) r.Fail("a key or event lies after the clip's length");
  } else {
    clip.length = lastKey;
  }
  // Playback takes the time modulo the length and divides by it to count passes. A clip that does
  // not loop may have length 0, for example a pose with its one key at time 0.
  if (clip.loop && clip.length <= 0) r.Fail("a looping clip needs a length above 0");
  return clip;
}

// Needs the parameters to be read already, because the parameter's type decides which comparisons
// are allowed. A trigger takes none, a bool only "eq", a float only "gt" or "lt", and an int any
// one of the four.
TransitionCondition ReadCondition(Reader& r, const AnimatorController& c, const json& j) {
  r.Only(j, {"param", "eq", "ne", "gt", "lt"});
  if (!j.contains("param")) r.Fail("missing \"param\"");
  std::string pn = r.Text(j["param"], "param");
  TransitionCondition out;
  out.param = c.FindParameter(pn);
  if (out.param < 0) r.Fail("unknown parameter '" + pn + "'");
  const AnimatorParamType type = c.parameters[static_cast<size_t>(out.param)].type;

  const char* key = nullptr;
  for (const char* k : {"eq", "ne", "gt", "lt"}) {
    if (!j.contains(k)) continue;
    if (key) r.Fail("a condition has one comparison");
    key = k;
  }
  // Empty when no comparison was given, so the bool and float checks below refuse a missing
  // comparison along with a wrong one.
  const std::string op = key ? key : "";
  const std::string is = "'" + pn + "' is ";
  if (type == AnimatorParamType::Trigger) {
    if (key) r.Fail(is + "a trigger: its condition has no comparison");
    out.op = ConditionOp::TriggerSet;
    return out;
  }
  if (type == AnimatorParamType::Bool) {
    if (op != "eq") r.Fail(is + "a bool: compare it with \"eq\": true or false");
    out.op = ConditionOp::Equals;
    // Gives the same 1 or 0 that SetBool stores, which makes the exact comparison during playback
    // reliable.
    out.value = r.Flag(j["eq"], "eq") ? 1.0f : 0.0f;
    return out;
  }
  if (type == AnimatorParamType::Float) {
    if (op != "gt" && op != "lt") r.Fail(is + "a float: compare it with \"gt\" or \"lt\"");
  } else if (!key) {
    r.Fail(is + "an int: compare it with \"eq\", \"ne\", \"gt\" or \"lt\"");
  } else if (!j[op].is_number_integer()) {
    r.Fail(is + "an int: compare it with a whole number");
  }
  out.value = r.Number(j[op], key);
  out.op = op == "eq"   ? ConditionOp::Equals
           : op == "ne" ? ConditionOp::NotEquals
           : op == "gt" ? ConditionOp::Greater
                        : ConditionOp::Less;
  return out;
}

int StateIndex(Reader& r, const AnimatorController& c, const std::string& n) {
  int i = c.FindState(n);
  if (i < 0) r.Fail("unknown state '" + n + "'");
  return i;
}

// Needs all the states read first, as a transition may lead to any of them.
AnimatorTransition ReadTransition(Reader& r, const AnimatorController& c, const json& j) {
  r.Only(j, {"from", "to", "conditions", "exitTime", "toSelf"});
  AnimatorTransition t;
  if (!j.contains("from") || !j.contains("to")) r.Fail("a transition needs \"from\" and \"to\"");
  std::string from = r.Text(j["from"], "from");
  // -1 stands for any state. "to" has no such form: "any" is refused as a state name, so looking
  // it up as a target fails.
  t.from = from == "any" ? -1 : StateIndex(r, c, from);
  t.to = StateIndex(r, c, r.Text(j["to"], "to"));
  if (j.contains("conditions")) {
    Reader::Scope s(r, "conditions");
    if (!j["conditions"].is_array()) r.Fail("conditions must be an array");
    for (size_t i = 0; i < j["conditions"].size(); ++i) {
      Reader::Scope cs(r, std::to_string(i));
      t.conditions.push_back(ReadCondition(r, c, j["conditions"][i]));
    }
  }
  if (j.contains("exitTime")) {
    // Measured in passes of the clip, so 1 is the end of the first pass and 2.5 is half-way
    // through the third.
    t.exitTime = r.Number(j["exitTime"], "exitTime");
    if (*t.exitTime < 0) r.Fail("exitTime must not be negative");
  }
  if (j.contains("toSelf")) {
    t.toSelf = r.Flag(j["toSelf"], "toSelf");
    // A transition that names its own state as both "from" and "to" needs no flag; TryTransition
    // holds back only any-state transitions that lead to the current state.
    if (t.from >= 0) r.Fail("toSelf applies to transitions from \"any\"");
  }
  // With neither, the transition would pass on every Step and its state would be left in the frame
  // it was entered.
  if (t.conditions.empty() && !t.exitTime) r.Fail("a transition needs conditions or an exitTime");
  if (t.from < 0 && t.conditions.empty()) r.Fail("a transition from \"any\" needs conditions");
  return t;
}

// The order of the sections matters: states look up clips, and transitions look up states and
// parameters. In the file they may stand in any order. The library keeps object members sorted by
// key, so parameters, clips and states are numbered by name, while transitions come from an array
// and follow the file.
void ReadController(Reader& r, const json& j, AnimatorController& c) {
  r.Only(j, {"parameters", "states", "defaultState", "clips", "transitions"});
  if (j.contains("parameters")) {
    if (!j["parameters"].is_object()) r.Fail("parameters must be an object {name: type}");
    for (auto& [name, v] : j["parameters"].items()) c.parameters.push_back(ReadParameter(r, name, v));
  }
  if (j.contains("clips")) {
    Reader::Scope s(r, "clips");
    if (!j["clips"].is_object()) r.Fail("clips must be an object {name: clip}");
    for (auto& [name, v] : j["clips"].items()) {
      Reader::Scope cs(r, name);
      c.clips.push_back(ReadClip(r, name, v));
    }
  }
  if (!j.contains("states") || !j["states"].is_object() || j["states"].empty()) {
    Reader::Scope s(r, "states");
    r.Fail("a controller needs at least one state");
  }
  for (auto& [name, v] : j["states"].items()) {
    Reader::Scope s(r, "states/" + name);
    // ReadTransition takes this word as the wildcard, so a state of that name could never be the
    // start of a transition.
    if (name == "any") r.Fail("\"any\" is reserved for transitions from any state");
    r.Only(v, {"clip", "speed"});
    AnimatorState st;
    st.name = name;
    // Zero or a negative speed is accepted; Step then holds the state's clock still.
    if (v.contains("speed")) st.speed = r.Number(v["speed"], "speed");
    if (v.contains("clip")) {
      const json& cl = v["clip"];
      if (cl.is_string()) {
        // The named clips were added first and the search returns the first match, so a named clip
        // wins over an inline one with the same name.
        st.clip = c.FindClip(cl.get<std::string>());
        if (st.clip < 0) r.Fail("unknown clip '" + cl.get<std::string>() + "'");
      } else {
        Reader::Scope cs(r, "clip");
        // An inline clip joins the shared list under its state's name. The state keeps an index
        // and not a pointer, because the vector may move its elements as it grows.
        c.clips.push_back(ReadClip(r, name, cl));
        st.clip = static_cast<int>(c.clips.size()) - 1;
      }
    }
    c.states.push_back(std::move(st));
  }
  if (j.contains("defaultState")) {
    Reader::Scope s(r, "defaultState");
    c.defaultState = StateIndex(r, c, r.Text(j["defaultState"], "defaultState"));
  } else if (c.states.size() > 1) {
    // States are sorted by name, so "the first one" would not be the first in the file. With more
    // than one state the choice must be written out.
    r.Fail("missing \"defaultState\" (the controller has more than one state)");
  }
  if (j.contains("transitions")) {
    Reader::Scope s(r, "transitions");
    if (!j["transitions"].is_array()) r.Fail("transitions must be an array");
    for (size_t i = 0; i < j["transitions"].size(); ++i) {
      Reader::Scope ts(r, std::to_string(i));
      // The partition after this loop changes priority, not just layout: TryTransition takes the
      // first match, so an any-state transition beats one from the current state even if it is
      // written later.
      c.transitions.push_back(ReadTransition(r, c, j["transitions"][i]));
    }
    // Any-state transitions go first, each group keeping file order.
    std::stable_partition(c.transitions.begin(), c.transitions.end(),
                          [](const AnimatorTransition& t) { return t.from < 0; });
  }
}

// Holds a controller, or a null pointer with the text that says why. Failures are kept as well, so
// a broken or missing file is not read again for each animator that names it.
struct CacheEntry {
  std::shared_ptr<const AnimatorController> controller;
  std::string error;
};

// A local static is built on first use, so a Load during static initialisation still finds a
// constructed map. There is no lock here, so Load and ClearCache must not run at the same time on
// different threads.
std::map<std::string, CacheEntry>& Cache() {
  static std::map<std::string, CacheEntry> cache;
  return cache;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Parse(const json& j, const std::string& name,
                                                                    const std::string& file, std::string& error) {
  // Filled in place and handed out as const only on success; after a fault the half-filled
  // controller is dropped here. On success error is left as the caller passed it.
  auto c = std::make_shared<AnimatorController>();
  c->name = name;
  c->file = file;
  Reader r;
  try {
    ReadController(r, j, *c);
  } catch (const JsonFault& f) {
    error = file + ": " + f.where + ": " + f.problem;
    return nullptr;
  }
  return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::LoadFile(const std::filesystem::path& path,
                                                                       const std::string& name, std::string& error) {
  std::string problem;
  std::optional<std::string> text = Assets::ReadFile(path, problem);
  if (!text) {
    error = path.string() + ": animator controller " + problem;
    return nullptr;
  }
  // The last argument turns exceptions off, so bad text comes back as a discarded value. An
  // exception would pass by the handler in Parse, which has not been entered yet.
  json j = json::parse(*text, nullptr, false);
  if (j.is_discarded()) {
    error = path.string() + ": not valid JSON";
    return nullptr;
  }
  return Parse(j, name, path.string(), error);
}

// A name may hold folders: "ui/door" becomes animators/ui/door.json under the assets root. The
// name is not checked here; Load does that before it calls this.
std::filesystem::path AnimatorController::FileFor(const std::string& name) {
  return Assets::Root() / "animators" / (name + ".json");
}

// Animators that use the same name share one controller, which is why it is const and the playing
// state lives in Animator. error is overwritten on every call and is empty after a success. A
// changed file is seen only after ClearCache.
std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& name, std::string& error) {
  auto it = Cache().find(name);
  if (it == Cache().end()) {
    CacheEntry e;
    if (!Assets::IsSafeRelative(name)) e.error = "animator controller '" + name + "': not a path inside the assets";
    else e.controller = LoadFile(FileFor(name), name, e.error);
    it = Cache().emplace(name, std::move(e)).first;
  }
  error = it->second.error;
  return it->second.controller;
}

// Animators already playing hold their own shared pointer, so they keep the old controller. They
// pick up the new file only when a changed name makes them load again.
void AnimatorController::ClearCache() { Cache().clear(); }

}  // namespace eng
