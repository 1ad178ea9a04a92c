#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace eng {

// The keys the game reads: the device back key (Escape on a keyboard), what a
// numeric input field needs, and the full-screen toggle.
enum class Key : std::uint8_t {
  Back,
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  Backspace,
  Enter,
  F11,
  Count
};

// Key state for the current frame. The window backend and the automation feed
// it; InputSystem forgets the frame's presses when the frame ends.
class Input {
 public:
  static void Press(Key k);
  static void Release(Key k);
  // Pressed during this frame (stays true for the frame even if already released).
  static bool KeyDown(Key k) { return down_[Index(k)]; }
  static bool KeyHeld(Key k) { return held_[Index(k)]; }
  static void EndFrame() { down_.fill(false); }
  // A layer above the game (a platform screen) takes this press: the game
  // sees neither the press nor the hold until the key is pressed again.
  static void Take(Key k) {
    down_[Index(k)] = false;
    held_[Index(k)] = false;
  }
  static void Reset();

  // Automation names: "back" (or "escape"), "0".."9", "backspace", "enter", "f11".
  static std::optional<Key> FromName(std::string_view name);
  // SDL keycodes: Escape and the Android back key give Back; keypad digits and
  // keypad Enter count as their main-row twins.
  static std::optional<Key> FromSdlKeycode(std::int32_t keycode);
  static Key Digit(int d) { return static_cast<Key>(static_cast<int>(Key::Digit0) + d); }
  // 0..9 for a digit key, else -1.
  static int DigitOf(Key k);

 private:
  static size_t Index(Key k) { return static_cast<size_t>(k); }
  static constexpr size_t kCount = static_cast<size_t>(Key::Count);
  static inline std::array<bool, kCount> down_{};
  static inline std::array<bool, kCount> held_{};
};

}  // namespace eng
