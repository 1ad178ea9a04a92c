#pragma once
#include <string>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "engine/core/Value.h"

namespace eng {

// What one curve of a clip drives on its target object.
enum class CurveTarget {
  Position,   // local position, 2 numbers
  PositionX,  // local position x only
  PositionY,
  Scale,  // local scale, 2 numbers (or 1 for uniform)
  ScaleX,
  ScaleY,
  Rotation,  // local rotation in degrees
  Active,    // the object's own active flag
  Field,     // a reflected component field, set through FieldInfo::set
};

enum class CurveInterp { Linear, Step, Smooth };

// The value of a curve at one time: up to four numbers, a flag or a text.
struct CurveSample {
  enum class Kind { Number, Flag, Text } kind = Kind::Number;
  int width = 1;
  float v[4] = {0, 0, 0, 0};
  bool flag = false;
  const std::string* text = nullptr;
  bool operator==(const CurveSample& o) const;
};

// Keyframes over one property of the animated object or a child of it.
struct AnimationCurve {
  std::string path;  // child path below the animator's object; empty = itself
  CurveTarget target = CurveTarget::Field;
  std::string component;  // for Field: the component class and field name
  std::string field;
  CurveInterp interp = CurveInterp::Linear;
  CurveSample::Kind kind = CurveSample::Kind::Number;
  int width = 1;
  std::vector<float> times;
  std::vector<float> numbers;  // times.size() * width
  std::vector<bool> flags;
  std::vector<std::string> texts;

  // Flags and texts always step; numbers interpolate between the keys around t
  // and hold the first and last key outside them.
  CurveSample Sample(float t) const;
  // "Panel:Image.alpha", "scale" ... for messages.
  std::string Describe() const;
};

struct ClipEvent {
  float time = 0;
  std::string op;  // bound operation run on the animator's object
  std::vector<Value> args;
};

struct AnimationClip {
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<AnimationCurve> curves;
  std::vector<ClipEvent> events;  // sorted by time
};

}  // namespace eng
