/*
 * Checks that SDL video can start on a machine with no display. Creating the RenderSystem sets
 * SDL's driver hint to "dummy", and a failed request for a window must leave that hint in place.
 * Each test skips itself where the environment could change the result.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

namespace eng {
namespace {

// Leans towards yes: a set variable or an existing /dev/dri is enough, and no connection is tried.
bool DisplayReachable() {
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::filesystem::exists("/dev/dri");
}

TEST(HeadlessVideo, SdlVideoStartsWithoutADisplayOnceRenderingExists) {
  // SDL lets this environment variable override a hint of normal priority, so a preset driver
  // would hide the system's own choice.
  if (std::getenv("SDL_VIDEODRIVER")) GTEST_SKIP() << "SDL_VIDEODRIVER is set by the environment";
  Engine e;
  e.EnsureSubsystem<RenderSystem>();
  ASSERT_NE(SDL_GetHint(SDL_HINT_VIDEODRIVER), nullptr);
  EXPECT_STREQ(SDL_GetHint(SDL_HINT_VIDEODRIVER), "dummy");
  // Anything else that starts SDL video (events, the platform layer) now works headless.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "dummy");
  // SDL counts subsystem starts, so this undoes only the one made above.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(HeadlessVideo, AskingForAWindowWithoutADisplayFailsCleanly) {
  if (DisplayReachable() || std::getenv("SDL_VIDEODRIVER")) GTEST_SKIP() << "a display may be reachable here";
  Engine e;
  auto& rs = e.EnsureSubsystem<RenderSystem>();
  // Cleared so that a "Window:" line found below must come from this attempt.
  Log::ClearHistory();
  EXPECT_FALSE(rs.OpenWindow());
  EXPECT_FALSE(rs.windowOpen());
  const auto& h = Log::History();
  EXPECT_TRUE(std::any_of(h.begin(), h.end(), [](const std::string& l) { return l.find("Window:") == 0; }));
  e.Tick(1.0f / 60);  // still runs, drawing nothing
  EXPECT_EQ(rs.framesDrawn(), 0);
  EXPECT_STREQ(SDL_GetHint(SDL_HINT_VIDEODRIVER), "dummy");  // headless again for whoever comes next
}

}  // namespace
}  // namespace eng
