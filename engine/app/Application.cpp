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

static double T() {
  static auto t0 = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}
Application::Application(AppOptions options) : options_(std::move(options)) {}

Application::~Application() { Finish(); }

void Application::Start() {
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
  InstallRuntime(engine_);
  fprintf(stderr, "T start %.3f\n", T());
  if (!options_.headless) {
    engine_.GetSubsystem<AudioSystem>()->UseSdlBackend();
    fprintf(stderr, "T audio %.3f\n", T());
    if (!engine_.GetSubsystem<RenderSystem>()->OpenWindow())
      Log::Info("No window could be opened; running without a display");
    fprintf(stderr, "T window %.3f\n", T());
  }
  if (onStart_) onStart_(*this);
  fprintf(stderr, "T onstart %.3f\n", T());
  engine_.LoadSceneNow(options_.scene);
  fprintf(stderr, "T scene %.3f\n", T());
}

void Application::Finish() {
  if (finished_) return;
  finished_ = true;
  engine_.Shutdown();
}

void Application::RunFrame() {
  fprintf(stderr, "T prefr %.3f\n", T());
  engine_.Tick(kHeadlessFrame);
  static int n = 0;
  if (n++ < 3) fprintf(stderr, "T frame %.3f\n", T());
}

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
    engine_.Tick(std::min(dt, 0.1f));
    std::this_thread::sleep_until(now + std::chrono::microseconds(16666));
  }
  Finish();
  return 0;
}

int Application::Run() {
  Start();
  if (options_.script) {
    int status = RunScript();
    BrowserPage::ScriptDone(status);
    return status;
  }
  if (options_.headless) {
    Finish();
    return 0;
  }
  return RunInteractive();
}

}  // namespace eng
