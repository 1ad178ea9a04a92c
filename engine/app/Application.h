#pragma once
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/app/AppOptions.h"
#include "engine/automation/ScriptDriver.h"
#include "engine/core/Engine.h"

namespace eng {

// Owns the engine and its services for one run of the game: opens the save,
// sets up the clock, language, window or headless output, loads the first
// scene and runs either the script or the interactive loop.
class Application : public AutomationHost {
 public:
  explicit Application(AppOptions options);
  ~Application() override;

  // Returns the process exit status.
  int Run();

  Engine& engine() override { return engine_; }
  void RunFrame() override;
  const AppOptions& options() const { return options_; }
  const std::filesystem::path& saveFolder() const { return saveFolder_; }
  // The game's own set-up, run once the platform is ready and before the
  // first scene loads.
  void OnStart(std::function<void(Application&)> f) { onStart_ = std::move(f); }

 private:
  int RunScript();
  int RunInteractive();
  void Start();
  void Finish();

  AppOptions options_;
  Engine engine_;
  bool finished_ = false;
  bool sceneLoaded_ = false;
  std::filesystem::path saveFolder_;
  std::function<void(Application&)> onStart_;
};

}  // namespace eng
