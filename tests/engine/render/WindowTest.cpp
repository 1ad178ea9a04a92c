/*
 * Runs a whole engine against a real X11 window: it draws a camera's background and a button,
 * reads the window back, then pushes SDL events and checks what reaches the components. Pushed
 * events wait in SDL's queue until the next Tick, so a Tick stands between each push and its
 * check.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace eng {
namespace {

// Writes focus and pause callbacks into one list as words, so that their order across both kinds
// can be checked.
class NoticeRecorder : public Component {
  ENG_COMPONENT(NoticeRecorder)
 public:
  std::vector<std::string> notices;
  void OnApplicationFocus(bool f) override { notices.push_back(f ? "focus" : "blur"); }
  void OnApplicationPause(bool p) override { notices.push_back(p ? "pause" : "resume"); }

 private:
  static void Reflect(TypeBuilder<NoticeRecorder>&) {}
};
ENG_REGISTER(NoticeRecorder)

void PushWindowEvent(SDL_Window* w, Uint8 what) {
  SDL_Event ev{};
  ev.type = SDL_WINDOWEVENT;
  ev.window.windowID = SDL_GetWindowID(w);
  ev.window.event = what;
  SDL_PushEvent(&ev);
}

using test::Near;
using test::PixelAt;

// Needs a display: run under xvfb-run -a -s "-screen 0 720x1280x24".
TEST(Window, OpensDrawsLetterboxedAndTakesEvents) {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  // DISPLAY alone is not enough: SDL_VIDEODRIVER may select a driver such as dummy that shows no
  // window. It has to be unset or x11.
  if (!std::getenv("DISPLAY") || (driver && std::string(driver) != "x11"))
    GTEST_SKIP() << "no display; run under xvfb-run";
  test::FixtureAssets assets;
  Engine e;
  auto& rs = e.EnsureSubsystem<RenderSystem>();
  RenderSystem::WindowOptions o;
  o.width = 720;
  o.height = 640;  // wider than portrait: bars left and right
  o.vsync = false;
  ASSERT_TRUE(rs.OpenWindow(o));
  e.CreateObject("Main Camera")->AddComponent<Camera>()->SetBackgroundColor({0, 0, 1, 1});
  GameObject* canvas = e.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<RectTransform>();
  GameObject* btn = e.CreateObject("Button", canvas);
  auto* rt = btn->AddComponent<RectTransform>();
  rt->SetSizeDelta({200, 200});
  btn->AddComponent<Image>()->SetSprite("Test/Solid");
  int clicks = 0;
  btn->AddComponent<Button>()->AddClickListener([&] { ++clicks; });

  e.Tick(1.0f / 60);
  EXPECT_EQ(rs.framesDrawn(), 1);
  Letterbox lb = rs.windowLetterbox();
  // The reference screen is 720 by 1280, so the height decides: 640 / 1280 = 0.5. The picture is
  // then 360 wide, which leaves (720 - 360) / 2 = 180 on each side.
  EXPECT_FLOAT_EQ(lb.scale, 0.5f);
  EXPECT_FLOAT_EQ(lb.offsetX, 180);

  SDL_Surface* shot = rs.CaptureWindow();
  ASSERT_NE(shot, nullptr);
  // At scale 0.5 the button covers 100 by 100 window pixels, x 310 to 410 and y 270 to 370. The
  // next two points lie above it and inside the left bar.
  EXPECT_TRUE(Near(PixelAt(shot, 360, 320), {255, 0, 0, 255}));  // the button, centred
  EXPECT_TRUE(Near(PixelAt(shot, 360, 100), {0, 0, 255, 255}));  // the camera's background
  EXPECT_TRUE(Near(PixelAt(shot, 90, 320), {0, 0, 0, 255}));     // a bar
  SDL_FreeSurface(shot);

  // A click at the window's centre is the centre of the reference screen.
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event ev{};
    ev.type = type;
    ev.button.windowID = SDL_GetWindowID(rs.window());
    ev.button.button = SDL_BUTTON_LEFT;
    // Window pixels, which the letterbox maps back: (360 - 180) / 0.5 = 360 and 320 / 0.5 = 640.
    ev.button.x = 360;
    ev.button.y = 320;
    SDL_PushEvent(&ev);
  }
  // Press and release arrive in the same frame and must still make exactly one click.
  e.Tick(1.0f / 60);
  EXPECT_EQ(clicks, 1);

  // Window notices become application notices.
  auto* notices = e.CreateObject("Notices")->AddComponent<NoticeRecorder>();
  e.Tick(1.0f / 60);
  // Moves what the system has pending into SDL's queue, so that the flush catches it too.
  // Otherwise a real focus change could mix with the events pushed below.
  SDL_PumpEvents();
  SDL_FlushEvent(SDL_WINDOWEVENT);  // whatever the window manager said so far
  // The Tick above may have recorded real notices already.
  notices->notices.clear();
  PushWindowEvent(rs.window(), SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindowEvent(rs.window(), SDL_WINDOWEVENT_MINIMIZED);
  PushWindowEvent(rs.window(), SDL_WINDOWEVENT_RESTORED);
  PushWindowEvent(rs.window(), SDL_WINDOWEVENT_FOCUS_GAINED);
  e.Tick(1.0f / 60);
  EXPECT_EQ(notices->notices, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  e.Tick(1.0f / 60);
  EXPECT_TRUE(e.quitRequested());
}

}  // namespace
}  // namespace eng
