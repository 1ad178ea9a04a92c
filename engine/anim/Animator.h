#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorControllerRef.h"
#include "engine/core/Component.h"

namespace eng {

class AnimationSystem;

// Plays the state machine of a controller file on its object: parameters set
// by game code drive transitions between states, each state plays a keyframe
// clip over the object's (or its children's) transform, active flag and
// reflected component fields, and clip events call bound operations.
//
// Enabling the animator (its object becoming active) restarts it in the
// default state with every parameter at its default, so a window opened with
// "activate, then trigger Open" always starts from its closed pose. A trigger
// stays set until a transition uses it (or ResetTrigger). Properties keep the
// last value a clip wrote; nothing is restored on leaving a state. Transitions
// are instant.
class Animator : public Component {
  ENG_COMPONENT(Animator)
 public:
  void Awake() override;
  void OnEnable() override;

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool v);
  bool GetBool(const std::string& name);
  void SetFloat(const std::string& name, float v);
  float GetFloat(const std::string& name);
  void SetInteger(const std::string& name, int v);
  int GetInteger(const std::string& name);
  // Jumps to a state at its start (the change shows at the next animation phase).
  void Play(const std::string& state);

  std::string currentState() const;
  bool IsInState(const std::string& state) const;
  // Time in the current state over its clip length: 1 at the end of the first
  // pass, growing past it (a looping clip at 2.5 is half-way through its third pass).
  float normalizedTime() const;
  const AnimatorController* controller() const { return controller_.get(); }
  void SetController(const std::string& name);
  // Uses a controller built elsewhere (tests, tools) under its own name.
  void UseController(std::shared_ptr<const AnimatorController> c);
  float speed() const { return speed_; }

  // One animation phase: advance the current state by dt, apply its clip, run
  // the events passed, then take at most one transition.
  void Step(float dt);

 private:
  static void Reflect(TypeBuilder<Animator>& t);

  struct Binding {
    bool resolved = false;
    bool reported = false;
    Handle<GameObject> object;
    Handle<Component> component;
    const FieldInfo* field = nullptr;
    // How the field takes its value, read from its current value at bind time.
    enum class Form { Float, Int, Vec2, Vec3, List, Bool, Text } form = Form::Float;
    bool hasLast = false;
    CurveSample last;
    std::string lastText;
  };

  bool EnsureController();
  int Param(const std::string& name, AnimatorParamType type, const char* what);
  void ResetToDefaults();
  void Enter(int state);
  float StateLength() const;
  void Apply(float clipTime);
  void RunEvents(double from, double to, bool includeFrom);
  bool Bind(const AnimationCurve& c, Binding& b);
  void Write(const AnimationCurve& c, Binding& b, const CurveSample& s);
  bool ConditionsHold(const AnimatorTransition& t) const;
  bool TryTransition();
  void Report(const std::string& problem);
  bool StillPlaying(unsigned generation) const;
  std::vector<std::string> DescribeParameters() const;

  AnimatorControllerRef controllerRef_;
  float speed_ = 1;

  std::shared_ptr<const AnimatorController> controller_;
  std::string loadedName_;
  std::vector<float> params_;
  std::vector<std::vector<Binding>> bindings_;  // [clip][curve]
  std::vector<std::string> reported_;
  int state_ = -1;
  double time_ = 0;          // seconds into the current state, speed applied
  bool fresh_ = true;        // the state was just entered: its time 0 is still to play
  unsigned generation_ = 0;  // bumped on every state entry and reset

  friend class AnimationSystem;
  bool listed_ = false;
};

}  // namespace eng
