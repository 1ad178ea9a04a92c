/*
 * Runs automation scripts against a scene with one button and checks their exit status, their
 * output and their effect on the UI. The fixture is itself the script host: a script reaches the
 * engine through engine() and moves time on through RunFrame, in steps of 1/60 second. The
 * button's listeners note frame numbers and clicks, which the tests compare after Run returns. The
 * last test skips scripts and sends platform keys straight to an input field.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "engine/automation/CoreCommands.h"
#include "engine/automation/ScriptDriver.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/ScriptCapture.h"

namespace eng {
namespace {

class UiCommands : public test::UiFixture, public AutomationHost {
 protected:
  UiCommands() {
    Log::SetEcho(false);
    // Both sets of commands are registered before any test calls Run.
    RegisterCoreCommands();
    RegisterUiCommands();
    e.EnsureSubsystem<InputSystem>();
    GameObject* go = Box("Go", {360, 640}, {200, 100});
    button = go->AddComponent<Button>();
    button->AddPressListener([this] { pressedAtFrame = e.frame(); });
    button->AddReleaseListener([this] { releasedAtFrame = e.frame(); });
    button->AddClickListener([this] { ++clicks; });
    Rect("Label", {}, go)->AddComponent<Text>()->SetText("시작 Start");
  }
  Engine& engine() override { return e; }
  void RunFrame() override { e.Tick(1.0f / 60); }
  // Returns the script's status, 0 on success and 1 for the failures tested here. Each run
  // replaces out and err, so they must be read before the next one.
  int Run(const std::string& script) {
    auto run = test::RunCaptured(*this, script);
    out = run.out;
    err = run.err;
    return run.status;
  }
  Button* button;
  int clicks = 0;
  // Both start at -1, so if neither listener fires the difference is 0 and the timing checks fail.
  long long pressedAtFrame = -1, releasedAtFrame = -1;
  std::string out, err;
};

TEST_F(UiCommands, TapPressesAndReleasesOneFrameApart) {
  ASSERT_EQ(Run("tap Canvas/Go\n"), 0) << err;
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(releasedAtFrame - pressedAtFrame, 1);
}

TEST_F(UiCommands, HoldKeepsThePressForTheGivenTime) {
  ASSERT_EQ(Run("hold Canvas/Go 0.5\n"), 0) << err;
  // 0.5 s at 60 frames a second is 30 frames.
  EXPECT_EQ(releasedAtFrame - pressedAtFrame, 30);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiCommands, PointerCommandsAndReleaseWhereThePointerIs) {
  // The button covers x 260 to 460 and y 590 to 690. The first release has no point and happens at
  // (360, 1000), outside it; the second, at (365, 645), is inside and clicks.
  ASSERT_EQ(Run("press 360 640\ndrag 360 1000\nrelease\npress 360 640\nrelease 365 645\n"), 0) << err;
  EXPECT_EQ(clicks, 1);  // the first press slid off before letting go
}

TEST_F(UiCommands, TextFindAndExpectText) {
  ASSERT_EQ(Run("text Canvas/Go/Label\nfind Canvas/Go\nexpect text Canvas/Go/Label \"시작 Start\"\n"), 0) << err;
  EXPECT_EQ(out,
            "text Canvas/Go/Label = \"시작 Start\"\n"
            "find Canvas/Go active=1 pos=(360,640) sprite=\"\" interactable=1\n");
  // The whole text must match: "Start" is only a part of the label, so the command fails.
  EXPECT_EQ(Run("expect text Canvas/Go/Label \"Start\"\n"), 1);
  EXPECT_NE(err.find("script:1: expected text \"Start\", got \"시작 Start\""), std::string::npos) << err;
  EXPECT_EQ(Run("text Canvas/Go\n"), 1);
  EXPECT_NE(err.find("'Canvas/Go' has no Text"), std::string::npos) << err;
}

TEST_F(UiCommands, CameraAndWorldCommandsNeedACamera) {
  EXPECT_EQ(Run("camera\n"), 1);
  EXPECT_NE(err.find("no camera in the scene"), std::string::npos) << err;
  EXPECT_EQ(Run("worldpress 0 0\n"), 1);
  GameObject* cam = e.CreateObject("Main Camera");
  // The camera looks at (0.5, -1), so a world press there lands on screen (360, 640).
  cam->transform().SetPosition({0.5f, -1});
  cam->AddComponent<Camera>();
  ASSERT_EQ(Run("camera\nworldpress 0.5 -1\nworldrelease 0.5 -1\n"), 0) << err;
  EXPECT_EQ(out, "camera size=5 pos=(0.5,-1)\n");
  EXPECT_EQ(clicks, 1);  // the camera's centre is the screen centre, where the button is
}

TEST_F(UiCommands, KeysFromThePlatformTypeIntoTheFocusedField) {
  GameObject* go = Box("Code", {360, 1000}, {300, 80});
  auto* field = go->AddComponent<InputField>();
  e.Tick(1.0f / 60);
  field->ActivateInputField();
  // The text goes 4, 42, 4, 47, with a frame after each key.
  for (Key k : {Input::Digit(4), Input::Digit(2), Key::Backspace, Input::Digit(7)}) {
    Input::Press(k);
    Input::Release(k);
    e.Tick(1.0f / 60);
  }
  EXPECT_EQ(field->text(), "47");
  Input::Press(Key::Enter);
  e.Tick(1.0f / 60);
  EXPECT_FALSE(field->isFocused());
}

}  // namespace
}  // namespace eng
