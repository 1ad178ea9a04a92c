/*
 * Drives one run of the game from start-up to shutdown. Run calls Start, gives up with status 1 if
 * the first scene did not load, then takes one of three ways: a script, a headless start that ends
 * at once, or the interactive loop. RunFrame advances the engine by a fixed step, the interactive
 * loop by measured time. Finish shuts the engine down, at the latest from the destructor.
 */
#include "engine/app/Application.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <thread>

#include "engine/app/Runtime.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/BrowserPage.h"
#include "engine/platform/Clock.h"
#include "engine/platform/ClockSystem.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/PrefsSystem.h"
#include "engine/platform/SaveFolder.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/RenderSystem.h"

namespace eng {

namespace {
constexpr float kHeadlessFrame = 1.0f / 60.0f;
}

Application::Application(AppOptions options) : options_(std::move(options)) {}

Application::~Application() { Finish(); }

void Application::Start() {
  // Seeded before any subsystem or scene exists, so whatever they draw from Random follows the
  // seed.
  if (options_.seed) Random::Seed(*options_.seed);
  SystemInfo::Configure(options_.lang, options_.handheld);
  if (options_.clock) {
    if (!Clock::StartFixed(*options_.clock))
      Log::Info("--clock \"" + *options_.clock + "\" is not yyyy-MM-dd HH:mm:ss; using the system clock");
  }
  engine_.EnsureSubsystem<ClockSystem>();
  engine_.EnsureSubsystem<InputSystem>();
  auto& prefs = engine_.EnsureSubsystem<PrefsSystem>();
  saveFolder_ = SaveFolder::Resolve(options_.saveDir);
  prefs.Open(saveFolder_);
  BrowserPage::PersistCommits(prefs.store());
  // Creates the audio and render subsystems, so it has to come before the lookups below
  // dereference them.
  InstallRuntime(engine_);
  if (!options_.headless) {
    engine_.GetSubsystem<AudioSystem>()->UseSdlBackend();
    if (!engine_.GetSubsystem<RenderSystem>()->OpenWindow())
      Log::Info("No window could be opened; running without a display");
  }
  if (onStart_) onStart_(*this);
  sceneLoaded_ = engine_.LoadSceneNow(options_.scene);
}

void Application::Finish() {
  // Run paths and the destructor both end here; the flag keeps Engine::Shutdown to a single call.
  if (finished_) return;
  finished_ = true;
  engine_.Shutdown();
}

void Application::RunFrame() { engine_.Tick(kHeadlessFrame); }

int Application::RunScript() {
  ScriptDriver driver(*this);
  int status;
  if (*options_.script == "-") {
    status = driver.Run(std::cin, true);
  } else {
    std::ifstream in(*options_.script);
    if (!in) {
      std::cerr << "script:0: cannot read " << *options_.script << std::endl;
      return 1;
    }
    status = driver.Run(in, false);
  }
  Finish();
  return status;
}

int Application::RunInteractive() {
  if constexpr (BrowserPage::kActive) {
    BrowserPage::RunFrameLoop(
        [this](float dt) {
          if (engine_.quitRequested()) return false;
          engine_.Tick(std::min(dt, 0.1f));
          return true;
        },
        [this] { Finish(); });
    return 0;
  }
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (!engine_.quitRequested()) {
    auto now = Clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    // After a stall of 0.5 s the game moves on by only 0.1 s.
    engine_.Tick(std::min(dt, 0.1f));
    // The deadline counts from this frame's start: a 5 ms tick sleeps about 11.7 ms, and a tick
    // over 16.666 ms goes straight on with no backlog to catch up.
    std::this_thread::sleep_until(now + std::chrono::microseconds(16666));
  }
  Finish();
  return 0;
}

int Application::Run() {
  Start();
  // Without its first scene there is no game to show, only an empty screen:
  // stop with the content error (already logged) instead of running nothing.
  if (!sceneLoaded_) {
    std::cerr << "grumo: the first scene '" << options_.scene << "' cannot be loaded; see the content error above"
              << std::endl;
    Finish();
    return 1;
  }
  if (options_.script) {
    int status = RunScript();
    BrowserPage::ScriptDone(status);
    return status;
  }
  // Headless without a script: starting up and loading the first scene was the whole job.
  if (options_.headless) {
    Finish();
    return 0;
  }
  return RunInteractive();
}

}  // namespace eng
