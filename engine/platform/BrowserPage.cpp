#include "engine/platform/BrowserPage.h"

#include "engine/platform/Preferences.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <chrono>
#endif

namespace eng::BrowserPage {

#ifdef __EMSCRIPTEN__

namespace {
struct Loop {
  std::function<bool(float)> frame;
  std::function<void()> done;
  std::chrono::steady_clock::time_point last;
};
Loop& TheLoop() {
  static Loop loop;
  return loop;
}

void RunOneFrame() {
  Loop& loop = TheLoop();
  auto now = std::chrono::steady_clock::now();
  float dt = std::chrono::duration<float>(now - loop.last).count();
  loop.last = now;
  if (loop.frame(dt)) return;
  emscripten_cancel_main_loop();
  if (loop.done) loop.done();
}
}  // namespace

void PersistCommits(Preferences& store) {
  store.onCommitted = [] { EM_ASM(Module['grumoFlushSave']()); };
  // Opening may have created the save or its backup.
  EM_ASM(Module['grumoFlushSave']());
}

void RunFrameLoop(std::function<bool(float)> frame, std::function<void()> done) {
  Loop& loop = TheLoop();
  loop.frame = std::move(frame);
  loop.done = std::move(done);
  loop.last = std::chrono::steady_clock::now();
  // At the display's rate; the engine's Tick takes whatever time passed.
  emscripten_set_main_loop(RunOneFrame, 0, true);
}

void ScriptDone(int status) {
  // Closing the store folded its journal into the file.
  EM_ASM(Module['grumoFlushSave']());
  EM_ASM(Module['grumoScriptDone']($0), status);
}

#else

void PersistCommits(Preferences&) {}
void RunFrameLoop(std::function<bool(float)>, std::function<void()>) {}
void ScriptDone(int) {}

#endif

}  // namespace eng::BrowserPage
