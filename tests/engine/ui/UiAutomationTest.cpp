/*
 * Checks the automation helpers that describe objects, find where to tap them, press them and save
 * screenshots. Each test builds a small scene, hands an object to a uiauto function and compares
 * the text or screen point that comes back. The camera is set off the origin with an uneven size,
 * so a conversion that ignored its position or zoom would give different numbers.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace eng {
namespace {

using test::PointerRecorder;

class UiAutomationTest : public test::UiFixture {
 protected:
  UiAutomationTest() {
    GameObject* cam = e.CreateObject("Main Camera");
    cam->transform().SetPosition({1, 2});
    cam->AddComponent<Camera>()->SetSize(6.5f);
  }
  // Built after the base fixture's engine and destroyed before it.
  test::FixtureAssets assets_;
};

TEST_F(UiAutomationTest, FindExtrasDescribeWhatTheObjectShows) {
  GameObject* gauge = Box("Gauge", {100, 100}, {200, 20});
  auto* img = gauge->GetComponent<Image>();
  img->SetSprite("Test/Solid");
  img->SetFillMethod(FillMethod::Horizontal);
  img->SetFillAmount(0.25f);
  EXPECT_EQ(uiauto::FindExtras(gauge), " fill=0.25 sprite=\"Test/Solid\"");

  GameObject* btn = Box("Btn", {300, 100}, {100, 50});
  btn->AddComponent<Button>()->SetInteractable(false);
  GameObject* label = Rect("Label", {}, btn);
  label->AddComponent<Text>()->SetText("하트 \"3\"");
  EXPECT_EQ(uiauto::FindExtras(btn), " sprite=\"\" interactable=0");
  // Quotes inside the text are escaped in the description, while TextOf below returns the text as
  // it was set.
  EXPECT_EQ(uiauto::FindExtras(label), " text=\"하트 \\\"3\\\"\"");
  EXPECT_EQ(uiauto::TextOf(label), "하트 \"3\"");
  // The button's label has a Text, but a child's text does not count as the button's own.
  EXPECT_FALSE(uiauto::TextOf(btn).has_value());

  GameObject* rock = e.CreateObject("Rock");
  rock->AddComponent<SpriteRenderer>()->SetSprite("Test/Stone");
  EXPECT_EQ(uiauto::FindExtras(rock), " sprite=\"Test/Stone\"");
}

TEST_F(UiAutomationTest, TapPointIsTheUiCentreOrTheWorldObjectThroughTheCamera) {
  GameObject* box = Box("Box", {200, 300}, {50, 50});
  // Canvas y 300 from the bottom is screen y 1280 - 300 = 980.
  EXPECT_EQ(uiauto::TapPoint(e, box), (Vec2{200, 980}));
  GameObject* rock = e.CreateObject("Rock");
  rock->transform().SetPosition({2, 2});
  auto p = uiauto::TapPoint(e, rock);
  ASSERT_TRUE(p.has_value());
  // Size 6.5 spans half the 1280 px height, so one unit is 640 / 6.5, about 98.5 px, and x comes
  // to about 458.5.
  EXPECT_NEAR(p->x, 360 + 640 / 6.5f, 1e-3);  // one unit right of the camera
  EXPECT_NEAR(p->y, 640, 1e-3);
  // The finder's answer takes the place of the rock's own position (2, 2). It returns the camera's
  // position, which maps to the screen centre.
  uiauto::SetColliderCentreFinder([](GameObject*) { return std::optional<Vec2>(Vec2{1, 2}); });
  EXPECT_EQ(uiauto::TapPoint(e, rock), (Vec2{360, 640}));
  // The finder is not tied to this engine, so it is cleared before another test asks for a tap
  // point.
  uiauto::SetColliderCentreFinder(nullptr);
}

TEST_F(UiAutomationTest, PressOnThenReleaseHereIsATap) {
  GameObject* box = Box("Box", {200, 300}, {50, 50});
  int clicks = 0;
  box->AddComponent<Button>()->AddClickListener([&] { ++clicks; });
  EXPECT_EQ(uiauto::PressOn(e, box), "");
  Frame();
  EXPECT_EQ(uiauto::ReleaseHere(e), "");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(uiauto::CameraLine(e), "camera size=6.5 pos=(1,2)");
}

TEST_F(UiAutomationTest, ScreenshotShowsTheKeypadOfAFocusedField) {
  GameObject* field = Box("Code", {360, 900}, {400, 90});
  field->AddComponent<InputField>()->SetText("1234");
  Frame();
  field->GetComponent<InputField>()->ActivateInputField();
  std::string file = ::testing::TempDir() + "grumo_keypad.png";
  ASSERT_EQ(uiauto::Screenshot(e, file), "");
  SDL_Surface* s = IMG_Load(file.c_str());
  ASSERT_NE(s, nullptr);
  // Converted to one known pixel layout, since a loaded image may come in another. This makes a
  // second surface, so both are freed below.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  // The OK key (blue) sits at the bottom right of the keypad.
  GameObject* ok = e.FindAny("NumericKeypad/Panel/Key_OK");
  ASSERT_NE(ok, nullptr);
  Vec2 c = ok->GetComponent<RectTransform>()->ScreenCenter();
  // Screen y grows downward, so the key's centre must lie below 820, in the lowest 460 px.
  EXPECT_GT(c.y, 1280 - 460);
  EXPECT_TRUE(test::Near(test::PixelAt(argb, static_cast<int>(c.x) - 60, static_cast<int>(c.y)), {56, 133, 237, 255}));
  SDL_FreeSurface(argb);
  SDL_FreeSurface(s);
  EXPECT_NE(uiauto::Screenshot(e, "/nonexistent-dir/k.png"), "");
}

}  // namespace
}  // namespace eng
