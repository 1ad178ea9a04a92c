/*
 * Runs one object's state machine from a shared, read-only controller. Each Step advances the
 * clock of the current state, samples the clip's curves into transforms, active flags and
 * reflected fields, calls the events the clock passed, then tries the transitions. Parameters of
 * every type are held as floats in params_, in the controller's order. Written values and called
 * events can re-enter this class or switch its object off, so generation_ changes on each state
 * entry and reset, and Step compares it before going on. Setters, getters, Play and Step call
 * EnsureController first, which keeps params_ and bindings_ in line with the controller.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

ENG_REGISTER(Animator)

void Animator::Reflect(TypeBuilder<Animator>& t) {
  t.field("controller", &Animator::controllerRef_)
      .field("speed", &Animator::speed_)
      .property("state", [](const Animator& a) { return a.currentState(); })
      .property("normalizedTime", [](const Animator& a) { return a.normalizedTime(); })
      .property("parameters", [](const Animator& a) { return a.DescribeParameters(); })
      .op("SetTrigger", &Animator::SetTrigger)
      .op("ResetTrigger", &Animator::ResetTrigger)
      .op("SetBool", &Animator::SetBool)
      .op("GetBool", &Animator::GetBool)
      .op("SetFloat", &Animator::SetFloat)
      .op("GetFloat", &Animator::GetFloat)
      .op("SetInteger", &Animator::SetInteger)
      .op("GetInteger", &Animator::GetInteger)
      .op("Play", &Animator::Play)
      .op("SetController", &Animator::SetController);
}

namespace {
// Times within this of an event or exit time count as reaching it, so frame
// steps of 1/60 s land on keys written as 0.5 or 1.
constexpr double kTimeSlack = 1e-6;
}  // namespace

void Animator::Awake() {
  gameObject()->engine().EnsureSubsystem<AnimationSystem>();
  EnsureController();
}

// Add ignores an animator that is still listed, so one switched off and on again between two
// passes restarts its state but keeps its place in the list.
void Animator::OnEnable() {
  ResetToDefaults();
  gameObject()->engine().EnsureSubsystem<AnimationSystem>().Add(this);
}

// Naming the controller that is already loaded changes nothing, because EnsureController acts only
// on a changed name; state and parameters carry on.
void Animator::SetController(const std::string& name) {
  controllerRef_.name = name;
  EnsureController();
}

// Both names are set alike so that EnsureController sees no change and does not replace this
// controller with one loaded from a file. Unlike SetController, this resets the state even when
// the name stays the same. A null pointer leaves the animator without a controller.
void Animator::UseController(std::shared_ptr<const AnimatorController> c) {
  controller_ = std::move(c);
  controllerRef_.name = loadedName_ = controller_ ? controller_->name : "";
  ResetToDefaults();
}

// The controller name is a reflected field and can change without SetController, so the name is
// compared on each use and a difference triggers the load. Returns false while there is no
// controller, and callers must then leave controller_ alone.
bool Animator::EnsureController() {
  if (controllerRef_.name != loadedName_) {
    // Recorded before the load, so a name that fails is logged once and not tried again on every
    // Step.
    loadedName_ = controllerRef_.name;
    controller_.reset();
    if (!loadedName_.empty()) {
      std::string error;
      controller_ = AnimatorController::Load(loadedName_, error);
      if (!controller_) {
        Log::Info("Animator on '" + gameObject()->Path() + "': " + error);
      }
    }
    ResetToDefaults();
  }
  return controller_ != nullptr;
}

// Sizes params_ to the parameters and bindings_ to [clip][curve], which the unchecked indexing
// elsewhere relies on. State -1 means that the next Step enters the default state. The new
// generation makes a Step that is still running stop at its next check.
void Animator::ResetToDefaults() {
  params_.clear();
  bindings_.clear();
  if (controller_) {
    for (auto& p : controller_->parameters) params_.push_back(p.defaultValue);
    bindings_.resize(controller_->clips.size());
    for (size_t i = 0; i < controller_->clips.size(); ++i) bindings_[i].resize(controller_->clips[i].curves.size());
  }
  state_ = -1;
  time_ = 0;
  fresh_ = true;
  ++generation_;
}

// Each distinct message is logged once per animator, since a curve that cannot bind would
// otherwise report the same problem every frame.
void Animator::Report(const std::string& problem) {
  if (std::find(reported_.begin(), reported_.end(), problem) != reported_.end()) return;
  reported_.push_back(problem);
  std::string ctl = controller_ ? " (controller '" + controller_->name + "')" : "";
  Log::Info("Animator on '" + gameObject()->Path() + "'" + ctl + ": " + problem);
}

// --- parameters -------------------------------------------------------------

namespace {
const char* TypeName(AnimatorParamType t) {
  switch (t) {
    case AnimatorParamType::Trigger: return "a trigger";
    case AnimatorParamType::Bool: return "a bool";
    case AnimatorParamType::Float: return "a float";
    case AnimatorParamType::Int: return "an int";
  }
  return "?";
}
}  // namespace

// Returns the index into params_, or -1 after reporting an unknown name or a wrong type. On -1 the
// setters do nothing and the getters give false or 0.
int Animator::Param(const std::string& name, AnimatorParamType type, const char* what) {
  if (!EnsureController()) return -1;
  int i = controller_->FindParameter(name);
  if (i < 0) {
    Report(std::string(what) + ": no parameter '" + name + "'");
    return -1;
  }
  AnimatorParamType actual = controller_->parameters[static_cast<size_t>(i)].type;
  if (actual != type) {
    Report(std::string(what) + ": parameter '" + name + "' is " + TypeName(actual) + ", not " + TypeName(type));
    return -1;
  }
  return i;
}

void Animator::SetTrigger(const std::string& name) {
  if (int i = Param(name, AnimatorParamType::Trigger, "SetTrigger"); i >= 0) params_[static_cast<size_t>(i)] = 1;
}
void Animator::ResetTrigger(const std::string& name) {
  if (int i = Param(name, AnimatorParamType::Trigger, "ResetTrigger"); i >= 0) params_[static_cast<size_t>(i)] = 0;
}
void Animator::SetBool(const std::string& name, bool v) {
  if (int i = Param(name, AnimatorParamType::Bool, "SetBool"); i >= 0)
    params_[static_cast<size_t>(i)] = v ? 1.0f : 0.0f;
}
bool Animator::GetBool(const std::string& name) {
  int i = Param(name, AnimatorParamType::Bool, "GetBool");
  return i >= 0 && params_[static_cast<size_t>(i)] != 0;
}
void Animator::SetFloat(const std::string& name, float v) {
  if (int i = Param(name, AnimatorParamType::Float, "SetFloat"); i >= 0) params_[static_cast<size_t>(i)] = v;
}
float Animator::GetFloat(const std::string& name) {
  int i = Param(name, AnimatorParamType::Float, "GetFloat");
  return i >= 0 ? params_[static_cast<size_t>(i)] : 0.0f;
}
void Animator::SetInteger(const std::string& name, int v) {
  if (int i = Param(name, AnimatorParamType::Int, "SetInteger"); i >= 0)
    params_[static_cast<size_t>(i)] = static_cast<float>(v);
}
int Animator::GetInteger(const std::string& name) {
  int i = Param(name, AnimatorParamType::Int, "GetInteger");
  return i >= 0 ? static_cast<int>(params_[static_cast<size_t>(i)]) : 0;
}

std::vector<std::string> Animator::DescribeParameters() const {
  std::vector<std::string> out;
  if (!controller_) return out;
  for (size_t i = 0; i < controller_->parameters.size() && i < params_.size(); ++i) {
    const auto& p = controller_->parameters[i];
    std::string v;
    switch (p.type) {
      case AnimatorParamType::Trigger:
      case AnimatorParamType::Bool: v = params_[i] != 0 ? "true" : "false"; break;
      case AnimatorParamType::Float: v = FormatFloat(params_[i]); break;
      case AnimatorParamType::Int: v = std::to_string(static_cast<int>(params_[i])); break;
    }
    out.push_back(p.name + "=" + v);
  }
  return out;
}

// --- states -----------------------------------------------------------------

void Animator::Play(const std::string& state) {
  if (!EnsureController()) return;
  int s = controller_->FindState(state);
  if (s < 0) return Report("Play: no state '" + state + "'");
  Enter(s);
}

// Before the first Step after a reset this already names the default state, although state_ is
// still -1.
std::string Animator::currentState() const {
  if (!controller_) return "";
  int s = state_ < 0 ? controller_->defaultState : state_;
  return controller_->states[static_cast<size_t>(s)].name;
}

bool Animator::IsInState(const std::string& state) const { return controller_ && currentState() == state; }

// A state without a clip counts as one second long, so an exitTime of 0.5 on it means half a
// second at speed 1.
float Animator::StateLength() const {
  if (!controller_ || state_ < 0) return 1;
  int clip = controller_->states[static_cast<size_t>(state_)].clip;
  return clip < 0 ? 1.0f : controller_->clips[static_cast<size_t>(clip)].length;
}

float Animator::normalizedTime() const {
  if (!controller_ || state_ < 0) return 0;
  float len = StateLength();
  // A clip of length 0 cannot be divided by: it reads 0 until its first Step and 1 afterwards, so
  // an exitTime of 1 is met once its pose has been shown.
  if (len <= 0) return fresh_ ? 0.0f : 1.0f;
  return static_cast<float>(time_ / len);
}

// Needs a loaded controller and a valid state index. Only the clock and the markers change here;
// the pose is written by a later Apply. Entering the current state again restarts it.
void Animator::Enter(int state) {
  state_ = state;
  time_ = 0;
  fresh_ = true;
  ++generation_;
  int clip = controller_->states[static_cast<size_t>(state)].clip;
  // The new clip writes its whole first pose, whatever another clip left behind.
  if (clip >= 0)
    for (auto& b : bindings_[static_cast<size_t>(clip)]) b.hasLast = false;
}

// Takes the generation noted before calling out. A Play, a reset or a disabled object in the
// meantime makes it false, and the caller must then drop what it was doing for the old state.
bool Animator::StillPlaying(unsigned generation) const { return generation_ == generation && isActiveAndEnabled(); }

void Animator::Step(float dt) {
  if (!EnsureController()) return;
  if (state_ < 0) Enter(controller_->defaultState);
  unsigned gen = generation_;
  const AnimatorState& st = controller_->states[static_cast<size_t>(state_)];
  double from = time_;
  bool includeFrom = fresh_;
  fresh_ = false;
  // Time never runs backwards: a negative product of dt and the two speeds counts as 0 and holds
  // the clip where it is.
  time_ += std::max(0.0, static_cast<double>(dt) * speed_ * st.speed);
  if (st.clip >= 0) {
    Apply(static_cast<float>(time_));
    if (!StillPlaying(gen)) return;
    // Events run after the pose, so what they call sees the object as it stands at the new time.
    RunEvents(from, time_, includeFrom);
    if (!StillPlaying(gen)) return;
  }
  // Tested last, so a trigger set by one of this frame's events can already cause the change.
  if (!TryTransition()) return;
  // The state just entered shows its first pose and runs its time-0 events in
  // this same frame, so a trigger set during the frame is seen at once.
  gen = generation_;
  // Time 0 is played just below. Left true, the flag would make the next Step run the events at
  // time 0 a second time.
  fresh_ = false;
  if (controller_->states[static_cast<size_t>(state_)].clip < 0) return;
  Apply(0);
  if (StillPlaying(gen)) RunEvents(0, 0, true);
}

// All conditions must hold. An empty list holds too, which lets a transition depend on its
// exitTime alone.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const auto& c : t.conditions) {
    float v = params_[static_cast<size_t>(c.param)];
    bool ok = false;
    switch (c.op) {
      case ConditionOp::TriggerSet: ok = v != 0; break;
      case ConditionOp::Equals: ok = v == c.value; break;
      case ConditionOp::NotEquals: ok = v != c.value; break;
      case ConditionOp::Greater: ok = v > c.value; break;
      case ConditionOp::Less: ok = v < c.value; break;
    }
    if (!ok) return false;
  }
  return true;
}

bool Animator::TryTransition() {
  // The first transition that passes wins, so the order of the list is the priority.
  for (const auto& t : controller_->transitions) {
    if (t.from >= 0 && t.from != state_) continue;
    // Without this skip, a bool that stays true would restart its target state on every Step.
    if (t.from < 0 && t.to == state_ && !t.toSelf) continue;
    // Exit time counts passes, not seconds: on a clip of length 0.5, an exitTime of 1 is met at
    // 0.5 s. It is a lower bound, so it also holds at any later time while the conditions are
    // still awaited.
    if (t.exitTime && normalizedTime() + kTimeSlack < *t.exitTime) continue;
    if (!ConditionsHold(t)) continue;
    // A transition uses up the triggers it tested; the others stay set.
    for (const auto& c : t.conditions)
      if (c.op == ConditionOp::TriggerSet) params_[static_cast<size_t>(c.param)] = 0;
    Enter(t.to);
    return true;
  }
  return false;
}

// --- clip playback ----------------------------------------------------------

void Animator::Apply(float t) {
  const AnimatorState& st = controller_->states[static_cast<size_t>(state_)];
  const AnimationClip& clip = controller_->clips[static_cast<size_t>(st.clip)];
  // With length 2, time 5 samples a looping clip at 1, and a clip that does not loop stays at 2,
  // its last pose. The reader refuses looping clips of length 0, which fmod could not handle.
  float ct = clip.loop ? std::fmod(t, clip.length) : std::min(t, clip.length);
  auto& binds = bindings_[static_cast<size_t>(st.clip)];
  for (size_t i = 0; i < clip.curves.size(); ++i) {
    const AnimationCurve& c = clip.curves[i];
    // A curve that fails to bind is tried again at the next Apply, so a child added later is
    // picked up.
    if (!Bind(c, binds[i])) continue;
    Write(c, binds[i], c.Sample(ct));
    if (!isActiveAndEnabled()) return;  // a key switched this object off
  }
}

void Animator::RunEvents(double from, double to, bool includeFrom) {
  const AnimatorState& st = controller_->states[static_cast<size_t>(state_)];
  const AnimationClip& clip = controller_->clips[static_cast<size_t>(st.clip)];
  if (clip.events.empty()) return;
  unsigned gen = generation_;
  auto inWindow = [&](double at) {
    bool afterFrom = includeFrom ? at >= from - kTimeSlack : at > from + kTimeSlack;
    return afterFrom && at <= to + kTimeSlack;
  };
  auto fire = [&](const ClipEvent& e) {
    if (!gameObject()->SendMessage(e.op, std::span<const Value>(e.args)))
      Report("clip '" + clip.name + "': no component here takes the event call '" + e.op + "' with " +
             std::to_string(e.args.size()) + " argument(s)");
    // False ends the loops at once, as the window belongs to a state that is no longer playing.
    return StillPlaying(gen);
  };
  if (!clip.loop) {
    for (const auto& e : clip.events)
      if (inWindow(e.time) && !fire(e)) return;
    return;
  }
  // A looping clip passes its events once per pass; a long frame may cover
  // several passes (capped so a tiny clip cannot stall the frame).
  double len = clip.length;
  // With length 1, going from 0.9 to 2.1 gives passes 0 to 2: an event at 0.5 fires once, at 1.5,
  // and an event at 0 fires twice, at 1 and 2.
  long long first = static_cast<long long>(std::floor((from - kTimeSlack) / len));
  long long last = static_cast<long long>(std::floor((to + kTimeSlack) / len));
  first = std::max(first, last - 64);
  for (long long k = std::max(0LL, first); k <= last; ++k)
    for (const auto& e : clip.events)
      if (inWindow(static_cast<double>(k) * len + e.time) && !fire(e)) return;
}

bool Animator::Bind(const AnimationCurve& c, Binding& b) {
  // The cached target holds only while its handles still resolve. Once the object or component is
  // gone, the path is looked up afresh, and clearing hasLast makes the new target receive its
  // value.
  if (b.resolved && b.object.get() && (c.target != CurveTarget::Field || b.component.get())) return true;
  b.resolved = false;
  b.hasLast = false;
  GameObject* obj = gameObject();
  if (!c.path.empty()) {
    Transform* t = transform()->Find(c.path);
    if (!t) {
      Report("curve '" + c.Describe() + "': no child '" + c.path + "'");
      return false;
    }
    obj = t->gameObject();
  }
  b.object = Handle<GameObject>(obj);
  if (c.target != CurveTarget::Field) return b.resolved = true;

  const TypeInfo* type = TypeRegistry::Find(c.component);
  Component* comp = type ? obj->GetComponent(*type) : nullptr;
  if (!comp) {
    Report("curve '" + c.Describe() + "': '" + obj->Path() + "' has no " + c.component);
    return false;
  }
  const FieldInfo* f = comp->Type().FindField(c.field);
  if (!f) {
    Report("curve '" + c.Describe() + "': " + comp->Type().name + " has no field '" + c.field + "'");
    return false;
  }
  using Form = Binding::Form;
  using K = CurveSample::Kind;
  // The value the field holds now decides how keys are converted, so the check needs the live
  // component and cannot be done when the file is read.
  Value cur = f->get(*comp);
  bool ok = false;
  if (cur.As<bool>()) b.form = Form::Bool, ok = c.kind == K::Flag;
  else if (cur.As<int>()) b.form = Form::Int, ok = c.kind == K::Number && c.width == 1;
  else if (cur.As<float>()) b.form = Form::Float, ok = c.kind == K::Number && c.width == 1;
  else if (cur.As<std::string>()) b.form = Form::Text, ok = c.kind == K::Text;
  else if (cur.As<Vec2>()) b.form = Form::Vec2, ok = c.kind == K::Number && c.width == 2;
  else if (cur.As<Vec3>()) b.form = Form::Vec3, ok = c.kind == K::Number && (c.width == 2 || c.width == 3);
  else if (cur.As<Value::List>()) b.form = Form::List, ok = c.kind == K::Number;
  if (!ok) {
    Report("curve '" + c.Describe() + "': its keys do not fit the field's value " + FormatValue(cur));
    return false;
  }
  b.component = Handle<Component>(comp);
  b.field = f;
  return b.resolved = true;
}

void Animator::Write(const AnimationCurve& c, Binding& b, const CurveSample& s) {
  // Unchanged values are not written again, so a finished clip leaves its
  // properties to game code (and transforms keep their version).
  if (b.hasLast && b.last == s) return;
  // Remembered before the write, so a value the field refuses is not offered again until the
  // sample changes or the state is re-entered.
  b.last = s;
  b.hasLast = true;
  GameObject* obj = b.object.get();
  Transform& tr = obj->transform();
  const float* v = s.v;
  switch (c.target) {
    case CurveTarget::Position: tr.SetLocalPosition({v[0], v[1]}); return;
    // The other axis is read back from the transform, so separate x and y curves can work side by
    // side.
    case CurveTarget::PositionX: tr.SetLocalPosition({v[0], tr.localPosition().y}); return;
    case CurveTarget::PositionY: tr.SetLocalPosition({tr.localPosition().x, v[0]}); return;
    case CurveTarget::Scale: tr.SetLocalScale(s.width == 1 ? Vec2{v[0], v[0]} : Vec2{v[0], v[1]}); return;
    case CurveTarget::ScaleX: tr.SetLocalScale({v[0], tr.localScale().y}); return;
    case CurveTarget::ScaleY: tr.SetLocalScale({tr.localScale().x, v[0]}); return;
    case CurveTarget::Rotation: tr.SetLocalRotation(v[0]); return;
    case CurveTarget::Active: obj->SetActive(s.flag); return;
    case CurveTarget::Field: break;
  }
  Component* comp = b.component.get();
  Value val;
  using Form = Binding::Form;
  switch (b.form) {
    case Form::Float: val = Value(v[0]); break;
    // Rounds to the nearest whole number, so 2.9999 from interpolation gives 3 and not 2; halves
    // go away from zero.
    case Form::Int: val = Value(static_cast<int>(std::lround(v[0]))); break;
    case Form::Vec2: val = Value(Vec2{v[0], v[1]}); break;
    case Form::Vec3: val = Value(Vec3{v[0], v[1], s.width > 2 ? v[2] : 0.0f}); break;
    case Form::List: {
      Value::List l;
      for (int i = 0; i < s.width; ++i) l.emplace_back(v[i]);
      val = Value(std::move(l));
      break;
    }
    case Form::Bool: val = Value(s.flag); break;
    case Form::Text: val = Value(*s.text); break;
  }
  if (!b.field->set(*comp, val)) Report("curve '" + c.Describe() + "': the field refused " + FormatValue(val));
}

}  // namespace eng
