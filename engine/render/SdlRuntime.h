#pragma once
#include <string>

namespace eng {

// The process-wide SDL pieces rendering needs, each started once.
namespace SdlRuntime {

// With no window wanted, SDL must never look for a display: choose the dummy
// video driver unless the environment already chose one.
void PrepareHeadless();
// Starts video and events for a real window; false (with SDL's reason) when
// no display can be reached.
bool StartVideo(std::string* error);
void StopVideo();
// SDL_ttf, started on first use; false when it cannot start.
bool StartFonts();

}  // namespace SdlRuntime
}  // namespace eng
