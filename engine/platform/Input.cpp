/*
 * Keeps two flags per key, one for the frame's press and one for the hold, and turns automation
 * names and SDL keycodes into keys. A release lowers only the hold, so a tap within one frame
 * still reads as down.
 */
#include "engine/platform/Input.h"

#include <SDL_keycode.h>

#include <string>

namespace eng {

void Input::Press(Key k) {
  // Count is the size of the arrays, so it would index one past their end.
  if (k == Key::Count) return;
  down_[Index(k)] = true;
  held_[Index(k)] = true;
}

void Input::Release(Key k) {
  if (k == Key::Count) return;
  held_[Index(k)] = false;
}

void Input::Reset() {
  down_.fill(false);
  held_.fill(false);
}

int Input::DigitOf(Key k) {
  // Digit keys are consecutive in the enum: Back gives -1 here and Backspace 10, both outside the
  // range.
  int d = static_cast<int>(k) - static_cast<int>(Key::Digit0);
  return d >= 0 && d <= 9 ? d : -1;
}

std::optional<Key> Input::FromName(std::string_view name) {
  std::string n(name);
  for (char& c : n)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (n == "back" || n == "escape") return Key::Back;
  if (n == "backspace") return Key::Backspace;
  if (n == "enter" || n == "return") return Key::Enter;
  if (n == "f11") return Key::F11;
  if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') return Digit(n[0] - '0');
  return std::nullopt;
}

std::optional<Key> Input::FromSdlKeycode(std::int32_t keycode) {
  if (keycode >= SDLK_0 && keycode <= SDLK_9) return Digit(keycode - SDLK_0);
  // SDL numbers keypad 0 after keypad 9, so it needs its own case below.
  if (keycode >= SDLK_KP_1 && keycode <= SDLK_KP_9) return Digit(keycode - SDLK_KP_1 + 1);
  switch (keycode) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_KP_0: return Key::Digit0;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_F11: return Key::F11;
    default: return std::nullopt;
  }
}

}  // namespace eng
