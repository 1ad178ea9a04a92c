/*
 * Draws small scenes off screen and checks chosen pixels, so camera, world sprites, canvas
 * elements, text and PNG output are tested together. The fixture sets up a tagged camera and a
 * canvas; tests add objects through Sprite and Ui, then call Frame for the 720 x 1280 surface.
 * World positions are in units around the screen centre with y up, canvas positions in pixels from
 * the bottom-left, and pixel checks count from the top-left, so the expected points are converted
 * by hand.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace eng {
namespace {

using test::Near;
using test::PixelAt;
using test::Rgba;

// The same colour that SetUp gives the camera as fractions of 255. The two have to change
// together, or the checks for bare background fail.
const Rgba kSky{20, 40, 60, 255};

class SoftwareFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* cam = e_.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->SetBackgroundColor({20 / 255.f, 40 / 255.f, 60 / 255.f, 1});
    canvas_ = e_.CreateObject("Canvas");
    canvas_->AddComponent<Canvas>();
    canvas_->AddComponent<RectTransform>();
  }
  SpriteRenderer* Sprite(const char* path, Vec2 pos, Vec2 size, int order = 0) {
    GameObject* go = e_.CreateObject(path);
    go->transform().SetPosition(pos);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite(path);
    sr->SetSize(size);
    sr->SetSortingOrder(order);
    return sr;
  }
  // A UI element with its pivot placed at `pos` (canvas pixels, origin bottom-left).
  GameObject* Ui(const char* name, Vec2 pos, Vec2 size, GameObject* parent = nullptr) {
    GameObject* go = e_.CreateObject(name, parent ? parent : canvas_);
    auto* rt = go->AddComponent<RectTransform>();
    // With both anchors on the parent's lower-left corner nothing stretches: the size delta is the
    // element's full size, and the position counts from that corner. For a child of a panel that
    // means the panel's corner, not the canvas's.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return go;
  }
  SDL_Surface* Frame() { return e_.EnsureSubsystem<RenderSystem>().RenderOffscreen(); }

  // Declared before the engine, so the fixture folder is in place before the engine is built and
  // until it has been destroyed.
  test::FixtureAssets assets_;
  Engine e_;
  GameObject* canvas_ = nullptr;
};

// The camera keeps its default size here, and the expected points follow from 128 px per unit:
// world (-2, 2) is x = 360 - 2 * 128 = 104 and y = 640 - 2 * 128 = 384.
TEST_F(SoftwareFrame, SpritesLandWhereTheCameraPutsThem) {
  Sprite("Test/Solid", {-2, 2}, {1, 1});  // 128 px square centred at (104, 384)
  auto* flipped = Sprite("Test/HalfBlue", {1.5f, -2}, {2, 1});
  flipped->SetFlipX(true);
  SDL_Surface* s = Frame();
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->w, 720);
  ASSERT_EQ(s->h, 1280);
  EXPECT_TRUE(Near(PixelAt(s, 104, 384), {255, 0, 0, 255}));
  // The square reaches 64 px from its centre, so 70 px away is clear of it, soft edge included.
  EXPECT_TRUE(Near(PixelAt(s, 104 + 70, 384), kSky));  // just outside its right edge
  EXPECT_TRUE(Near(PixelAt(s, 104, 384 - 70), kSky));  // and above it
  // (1.5, -2) is (552, 896); flipped, the yellow half is on the left.
  EXPECT_TRUE(Near(PixelAt(s, 552 - 64, 896), {255, 255, 0, 255}));
  EXPECT_TRUE(Near(PixelAt(s, 552 + 64, 896), {0, 0, 255, 255}));
}

TEST_F(SoftwareFrame, SortingOrderDecidesWhatIsOnTopAndTintsApply) {
  Sprite("Test/HalfBlue", {0, 0}, {2, 2}, 5);             // blue on the left half at x < 360
  auto* under = Sprite("Test/Solid", {0, 0}, {1, 1}, 1);  // created later but drawn first
  (void)under;
  auto* faded = Sprite("Test/Solid", {0, 3}, {1, 1});
  // Half alpha gives the mean of red and sky in each channel: (255 + 20) / 2 = 137, 40 / 2 = 20
  // and 60 / 2 = 30. World y 3 puts the sprite 3 * 128 = 384 px above the centre.
  faded->SetColor({1, 1, 1, 0.5f});
  SDL_Surface* s = Frame();
  // Both sprites cover this point, as the red one spans x 296 to 424, so blue here means order 5
  // was drawn over order 1.
  EXPECT_TRUE(Near(PixelAt(s, 340, 640), {0, 0, 255, 255}));
  // Half-transparent red over the sky.
  EXPECT_TRUE(Near(PixelAt(s, 360, 640 - 384), {(255 + 20) / 2, 20, 30, 255}, 6));
}

TEST_F(SoftwareFrame, DisabledAndInactiveRenderersAreNotDrawn) {
  auto* off = Sprite("Test/Solid", {-2, 0}, {1, 1});
  off->SetEnabled(false);
  auto* hidden = Sprite("Test/Solid", {2, 0}, {1, 1});
  hidden->gameObject()->SetActive(false);
  SDL_Surface* s = Frame();
  // One sprite was switched off by its component and the other through its object. Their centres,
  // 360 - 256 = 104 and 360 + 256 = 616, must both show sky.
  EXPECT_TRUE(Near(PixelAt(s, 104, 640), kSky));
  EXPECT_TRUE(Near(PixelAt(s, 616, 640), kSky));
}

TEST_F(SoftwareFrame, CanvasDrawsOverTheWorldWithFills) {
  // Six units are 768 px, wider than the 720 px screen, so whatever the UI leaves open is blue on
  // the left half and yellow on the right.
  Sprite("Test/HalfBlue", {0, 0}, {6, 10});  // covers the screen behind the UI
  Ui("Bar", {100, 1000}, {200, 100})->AddComponent<Image>()->SetColor({0, 1, 0, 1});
  auto* gauge = Ui("Gauge", {100, 700}, {200, 100})->AddComponent<Image>();
  gauge->SetSprite("Test/Solid");
  gauge->SetFillMethod(FillMethod::Horizontal);
  gauge->SetFillAmount(0.5f);
  auto* dial = Ui("Dial", {500, 600}, {200, 200})->AddComponent<Image>();
  dial->SetSprite("Test/Solid");
  dial->SetFillMethod(FillMethod::Radial360);
  dial->SetFillAmount(0.25f);  // from the bottom, clockwise: the lower-left quarter
  SDL_Surface* s = Frame();
  // Canvas y is up: the bar's pivot (centre) at canvas (100, 1000) is screen (100, 280).
  EXPECT_TRUE(Near(PixelAt(s, 100, 280), {0, 255, 0, 255}));
  // The gauge spans x 0 to 200 around screen y = 1280 - 700 = 580. Half filled from the left it
  // ends at x = 100, so 50 is red and 150 is not.
  EXPECT_TRUE(Near(PixelAt(s, 50, 580), {255, 0, 0, 255}));   // filled half
  EXPECT_TRUE(Near(PixelAt(s, 150, 580), {0, 0, 255, 255}));  // world shows through the rest
  // The dial sits over the world's yellow half; only its lower-left quarter is swept.
  EXPECT_TRUE(Near(PixelAt(s, 450, 730), {255, 0, 0, 255}));
  // The dial's centre is at screen (500, 680), so these are its upper-left, upper-right and
  // lower-right quarters. A sweep with another start or direction would turn one of them red.
  for (Vec2 p : {Vec2{450, 630}, Vec2{550, 630}, Vec2{550, 730}})
    EXPECT_TRUE(Near(PixelAt(s, static_cast<int>(p.x), static_cast<int>(p.y)), {255, 255, 0, 255}));
}

TEST_F(SoftwareFrame, TextIsDrawnInItsRect) {
  auto* label = Ui("Label", {360, 640}, {600, 80})->AddComponent<Text>();
  label->SetText("그루모 Grumo");
  label->SetFontSize(48);
  label->SetColor({1, 1, 1, 1});
  SDL_Surface* s = Frame();
  // White strokes inside the label's rect (screen 60..660 x 600..680), none outside it.
  int inside = 0, outside = 0;
  // The scan covers the full width and 60 px above and below the rect, so text that spills out is
  // counted.
  for (int y = 540; y < 740; ++y)
    for (int x = 0; x < 720; ++x) {
      Rgba p = PixelAt(s, x, y);
      // The sky's red 20 and green 40 are far below 200, so only bright stroke pixels count; dim
      // ones at the edges of letters are skipped too.
      if (p.r < 200 || p.g < 200) continue;
      bool in = x >= 60 && x < 660 && y >= 600 && y < 680;
      ++(in ? inside : outside);
    }
  EXPECT_GT(inside, 800);
  EXPECT_EQ(outside, 0);
}

// The checks only prove that the PNG loads at full size. The picture stays in the temp folder and
// its path is printed, so it can be opened and looked at.
TEST_F(SoftwareFrame, FixtureSceneScreenshotIsAFullFramePng) {
  Sprite("Test/Background", {0, 0}, {5.625f, 10}, -10);
  // i % 2 moves the blocks between x -1.2 and -0.4, and each sits 0.55 higher than the last. That
  // is more than their height of 0.5, so the zigzag stack does not overlap.
  for (int i = 0; i < 4; ++i) Sprite("Test/Block", {-1.2f + 0.8f * (i % 2), -2.5f + 0.55f * i}, {1.6f, 0.5f});
  auto* tilted = Sprite("Test/Block", {1.6f, -2.2f}, {1.6f, 0.5f});
  tilted->transform()->SetRotation(30);
  Sprite("Test/Grumo", {-0.8f, -0.3f}, {1.1f, 1.1f}, 2);
  Sprite("Test/Stone", {1.8f, 1.2f}, {0.6f, 0.6f}, 2);
  GameObject* label = e_.CreateObject("Countdown");
  label->transform().SetPosition({1.8f, 1.8f});
  auto* wt = label->AddComponent<WorldText>();
  wt->SetText("3");
  wt->SetColor({1, 0.3f, 0.2f, 1});

  GameObject* panel = Ui("Window", {360, 1080}, {560, 300});
  panel->AddComponent<Image>()->SetSprite("Test/Panel");
  // A child of the panel, so x = 280 is the middle of the panel's 560 px width and not a canvas
  // position.
  GameObject* title = Ui("Title", {280, 250}, {500, 60}, panel);
  auto* tt = title->AddComponent<Text>();
  tt->SetText("요리 완성! Cooking done!");
  tt->SetFontSize(34);
  tt->SetBold(true);
  GameObject* body = Ui("Body", {280, 120}, {500, 150}, panel);
  auto* bt = body->AddComponent<Text>();
  bt->SetText("재료 3개를 모아 새로운 요리를 만들었어요.\nYou made a new dish from three ingredients.");
  bt->SetFontSize(26);
  GameObject* heart = Ui("Heart", {90, 1250}, {60, 60});
  auto* hi = heart->AddComponent<Image>();
  hi->SetSprite("Test/Heart");
  hi->SetFillMethod(FillMethod::Radial360);
  hi->SetFillAmount(0.7f);
  GameObject* button = Ui("Start", {360, 120}, {300, 110});
  button->AddComponent<Image>()->SetSprite("Test/Button");
  auto* bl = Ui("Label", {150, 55}, {300, 110}, button)->AddComponent<Text>();
  bl->SetText("시작 Start");
  bl->SetFontSize(40);
  bl->SetBold(true);
  bl->SetColor({1, 1, 1, 1});

  std::string file = ::testing::TempDir() + "grumo_fixture_scene.png";
  std::string err;
  ASSERT_TRUE(e_.EnsureSubsystem<RenderSystem>().Screenshot(file, &err)) << err;
  // IMG_Load hands over a new surface that the caller owns, so it is freed below.
  SDL_Surface* back = IMG_Load(file.c_str());
  ASSERT_NE(back, nullptr) << IMG_GetError();
  EXPECT_EQ(back->w, 720);
  EXPECT_EQ(back->h, 1280);
  SDL_FreeSurface(back);
  std::printf("fixture scene written to %s\n", file.c_str());
}

TEST(RenderSystem, ScreenshotToAnUnwritablePlaceSaysWhy) {
  Engine e;
  std::string err;
  EXPECT_FALSE(e.EnsureSubsystem<RenderSystem>().Screenshot("/nonexistent-dir/x.png", &err));
  // The message has to name the path that failed, not merely be non-empty.
  EXPECT_NE(err.find("/nonexistent-dir/x.png"), std::string::npos);
}

}  // namespace
}  // namespace eng
