/*
 * Checks how key presses reach game code through frames, and how key names and SDL key codes turn
 * into the game's keys. Presses go into the static Input state, engine ticks with InputSystem
 * present turn them into per-frame events, and a component counts what its Update sees. That state
 * is shared by the whole process, so it is reset around each test.
 */
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputSystem.h"

namespace eng {

class BackKeyCounter : public Component {
  ENG_COMPONENT(BackKeyCounter)
 public:
  int seen = 0;
  // Adds one for each frame in which the key reads as down, so a press visible for two frames
  // would count twice.
  void Update(float) override {
    if (Input::KeyDown(Key::Back)) ++seen;
  }

 private:
  static void Reflect(TypeBuilder<BackKeyCounter>&) {}
};
ENG_REGISTER(BackKeyCounter)

namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, APressIsSeenByExactlyOneFrame) {
  Engine engine;
  engine.EnsureSubsystem<InputSystem>();
  auto* counter = engine.CreateObject("ui")->AddComponent<BackKeyCounter>();
  engine.Tick(1 / 60.f);

  Input::Press(Key::Back);
  Input::Release(Key::Back);  // released before the frame ran: still a press for it
  for (int i = 0; i < 3; ++i) engine.Tick(1 / 60.f);
  EXPECT_EQ(counter->seen, 1);

  // The count goes from 1 to 2 over three frames: KeyDown reports the start of a press, while
  // KeyHeld stays true until the release.
  Input::Press(Key::Back);  // held across frames: one press
  for (int i = 0; i < 3; ++i) engine.Tick(1 / 60.f);
  EXPECT_EQ(counter->seen, 2);
  EXPECT_TRUE(Input::KeyHeld(Key::Back));
  Input::Release(Key::Back);
  EXPECT_FALSE(Input::KeyHeld(Key::Back));
}

TEST_F(InputTest, NamesAndDeviceKeysMapToGameKeys) {
  // Letter case does not matter for "back", two names may share a key, and a digit name is a
  // single character, so "10" has no key.
  const std::pair<const char*, std::optional<Key>> names[] = {
      {"back", Key::Back},
      {"escape", Key::Back},
      {"BACK", Key::Back},
      {"0", Key::Digit0},
      {"7", Key::Digit7},
      {"enter", Key::Enter},
      {"backspace", Key::Backspace},
      {"f11", Key::F11},
      {"10", std::nullopt},
      {"space", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [name, key] : names) EXPECT_EQ(Input::FromName(name), key) << name;

  const std::pair<int, std::optional<Key>> codes[] = {
      {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back},
      {SDLK_0, Key::Digit0},       {SDLK_9, Key::Digit9},
      {SDLK_KP_0, Key::Digit0},    {SDLK_KP_1, Key::Digit1},
      {SDLK_KP_9, Key::Digit9},    {SDLK_RETURN, Key::Enter},
      {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace},
      {SDLK_F11, Key::F11},        {SDLK_a, std::nullopt},
      {SDLK_F10, std::nullopt},
  };
  for (const auto& [code, key] : codes) EXPECT_EQ(Input::FromSdlKeycode(code), key) << code;
  EXPECT_EQ(Input::DigitOf(Key::Digit4), 4);
  // Keys that are not digits give -1, since 0 is a real digit.
  EXPECT_EQ(Input::DigitOf(Key::Enter), -1);
}

}  // namespace
}  // namespace eng
