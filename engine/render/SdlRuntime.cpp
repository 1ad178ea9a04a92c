#include "engine/render/SdlRuntime.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace eng::SdlRuntime {

namespace {
int videoUsers = 0;
}

void PrepareHeadless() {
  // A hint of normal priority: an SDL_VIDEODRIVER set by the user still wins.
  if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
}

bool StartVideo(std::string* error) {
  if (videoUsers > 0) return ++videoUsers, true;
  if (!std::getenv("SDL_VIDEODRIVER")) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (error) *error = SDL_GetError();
    PrepareHeadless();
    return false;
  }
  // With no display SDL falls back to drivers that show nothing; a window
  // there is no window at all, unless the user asked for that driver.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!std::getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    PrepareHeadless();
    if (error) *error = "no display (only the " + driver + " video driver is available)";
    return false;
  }
  ++videoUsers;
  return true;
}

void StopVideo() {
  if (videoUsers == 0) return;
  if (--videoUsers == 0) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    PrepareHeadless();
  }
}

bool StartFonts() {
  static bool ok = [] {
    if (TTF_Init() == 0) return true;
    Log::Info(std::string("Text: SDL_ttf cannot start: ") + TTF_GetError());
    return false;
  }();
  return ok;
}

}  // namespace eng::SdlRuntime
