#pragma once
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng {

enum class AnimatorParamType { Trigger, Bool, Float, Int };

struct AnimatorParameter {
  std::string name;
  AnimatorParamType type = AnimatorParamType::Trigger;
  float defaultValue = 0;  // bools and triggers as 0/1
};

enum class ConditionOp { TriggerSet, Equals, NotEquals, Greater, Less };

struct TransitionCondition {
  int param = 0;
  ConditionOp op = ConditionOp::TriggerSet;
  float value = 0;
};

struct AnimatorTransition {
  int from = -1;  // -1: from any state
  int to = 0;
  std::vector<TransitionCondition> conditions;
  // Normalised time of the source state the transition waits for.
  std::optional<float> exitTime;
  // An any-state transition may re-enter the state it leads to only when set;
  // otherwise a held condition would restart that state every frame.
  bool toSelf = false;
};

struct AnimatorState {
  std::string name;
  int clip = -1;  // -1: an empty state, which counts as one second long
  float speed = 1;
};

// A state machine description shared by every Animator that names it:
// parameters, states with their clips, and the transitions between them.
//
// File (assets/animators/<name>.json):
//   "parameters":   {"Open": "trigger", "isPressed": "bool", "SeeDirect": {"type": "float", "default": 0}, "n": "int"}
//   "defaultState": "Hidden"               (needed once there are two states)
//   "states":       {"Hidden": {"clip": "hidden", "speed": 1}, "Idle": {}}   a clip by name or inline
//   "clips":        {"hidden": {"length": 0.3, "loop": false, "curves": [...], "events": [...]}}
//   "transitions":  [{"from": "Hidden" | "any", "to": "Open", "conditions": [...], "exitTime": 1, "toSelf": false}]
// A condition is {"param": "Open"} for a trigger, {"param": "isPressed", "eq": true},
// {"param": "SeeDirect", "gt": 0.1} (or "lt"), {"param": "n", "eq" | "ne" | "gt" | "lt": 2}.
// A curve is {"path": "Child/Of/Animator", "property": "position" | "position.x" | "position.y" | "scale" |
// "scale.x" | "scale.y" | "rotation" | "active", "keys": [[time, value], ...], "interp": "linear" | "step" | "smooth"}
// or names {"component": "Image", "field": "alpha"} instead of a property; texts and flags always step.
// An event is {"time": 0.3, "call": "PuzzlePutEnd", "args": [1, "x"]}, sent to the animator's object.
// A clip's length defaults to its last key or event.
class AnimatorController {
 public:
  std::string name;
  std::string file;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimationClip> clips;
  std::vector<AnimatorTransition> transitions;  // in file order; any-state ones are tried first
  int defaultState = 0;

  int FindState(const std::string& n) const;
  int FindParameter(const std::string& n) const;
  int FindClip(const std::string& n) const;

  // Builds a controller from its JSON; on a content fault returns null and a
  // message "FILE: PATH: problem".
  static std::shared_ptr<const AnimatorController> Parse(const nlohmann::json& j, const std::string& name,
                                                         const std::string& file, std::string& error);
  static std::shared_ptr<const AnimatorController> LoadFile(const std::filesystem::path& path, const std::string& name,
                                                            std::string& error);
  // "Window/Popup" -> assets/animators/Window/Popup.json, cached by name
  // (failures too, so a broken file is reported once).
  static std::shared_ptr<const AnimatorController> Load(const std::string& name, std::string& error);
  static std::filesystem::path FileFor(const std::string& name);
  static void ClearCache();
};

}  // namespace eng
