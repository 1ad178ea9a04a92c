#pragma once
#include <filesystem>

#include "engine/core/Subsystem.h"
#include "engine/platform/Preferences.h"

namespace eng {

class Engine;

// Owns the player's store and commits it whenever the frame or the
// application reaches a point where progress must be on disk: the end of
// every frame, pause, focus loss, scene change and quit. While it exists,
// PlayerPrefs routes to its store.
class PrefsSystem : public Subsystem {
 public:
  explicit PrefsSystem(Engine& engine);
  // Commits what teardown wrote (OnDestroy handlers run after OnQuit).
  ~PrefsSystem() override;

  // Opens prefs.sqlite3 in `folder` (see Preferences::Open).
  bool Open(const std::filesystem::path& folder) { return store_.Open(folder); }
  Preferences& store() { return store_; }

  void EndOfFrame() override { store_.Commit(); }
  void BeforeSceneChange() override { store_.Commit(); }
  void OnPause(bool paused) override {
    if (paused) store_.Commit();
  }
  void OnFocus(bool focused) override {
    if (!focused) store_.Commit();
  }
  void OnQuit() override { store_.Commit(); }

 private:
  Preferences store_;
};

}  // namespace eng
