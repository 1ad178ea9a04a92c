#pragma once
#include "engine/core/Component.h"

namespace eng {

class Engine;

// The on-screen keypad shown while a number field has the focus, as a phone
// shows one: digits, a backspace key and OK along the bottom of the screen.
// Keys are ordinary buttons, so touches, taps and automation all work on it.
class NumericKeypad : public Component {
  ENG_COMPONENT(NumericKeypad)
 public:
  // Builds the keypad (hidden) as its own top-most canvas that survives scene loads.
  static GameObject* Build(Engine& engine);
  static constexpr float kHeight = 460;

  // What the keys do, on the focused field.
  void Key(const std::string& key);

 private:
  static void Reflect(TypeBuilder<NumericKeypad>& t);
};

}  // namespace eng
