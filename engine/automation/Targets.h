#pragma once
#include <string>

#include "engine/automation/ScriptLexer.h"
#include "engine/core/Value.h"

namespace eng {

class Engine;
class GameObject;
class Component;

// What a script TARGET names: an object, and a component when the target
// names a class.
struct Target {
  GameObject* object = nullptr;
  Component* component = nullptr;
};

// PATH, CLASS, CLASS[FIELD=VALUE] or PATH:CLASS; inactive objects are found
// too. Throws ScriptError for unknown targets.
Target ResolveTarget(Engine& engine, const std::string& text);

// Reads a script argument: int, float, true/false, "text", @TARGET, (x,y),
// [list] or none.
Value ParseScriptValue(Engine& engine, const ScriptWord& word);

// Reads or writes a field by name: on the component named, or on the first
// component of the object that has it, or an object property (active,
// position, localPosition, rotation, scale, name, tag).
Value GetTargetField(const Target& t, const std::string& field);
void SetTargetField(const Target& t, const std::string& field, const Value& v);

// Compares a value with the text of an expectation (floats with a small
// tolerance, texts with or without their quotes).
bool ValueMatches(const Value& actual, const ScriptWord& expected);

}  // namespace eng
