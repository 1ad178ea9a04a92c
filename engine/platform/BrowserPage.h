#pragma once
#include <functional>

namespace eng {

class Preferences;

// What the game needs from the web page it runs in when built for the browser;
// in the native build every call does nothing and `kActive` is false.
namespace BrowserPage {

#ifdef __EMSCRIPTEN__
inline constexpr bool kActive = true;
#else
inline constexpr bool kActive = false;
#endif

// The save folder is a copy of the browser's storage: store it again after
// every commit of the preferences that wrote something.
void PersistCommits(Preferences& store);
// Hands the frame loop to the browser: `frame` runs once per animation frame
// with the real seconds since the last one, until it returns false; `done`
// runs after the last frame. Never returns: the page keeps running.
void RunFrameLoop(std::function<bool(float)> frame, std::function<void()> done);
// Tells the page a script ended with `status`, once the save is stored.
void ScriptDone(int status);

}  // namespace BrowserPage
}  // namespace eng
