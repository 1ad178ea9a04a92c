#pragma once
#include <filesystem>
#include <functional>
#include <map>

#include "engine/core/Subsystem.h"
#include "engine/platform/SqliteDb.h"
#include "game/services/GameServices.h"

namespace eng {
class Engine;
}

namespace grumo {

// The game-services platform of this build: sign-in answers after a short
// delay, and fails while the device is offline or when automation asked for a
// failure; achievement progress is kept on the device, in its own
// table (achievements.sqlite3 beside the save), never under a preference key.
// Its achievements screen stands in for the platform's own, above the game.
class LocalGameServices : public GameServices, public eng::Subsystem {
 public:
  explicit LocalGameServices(eng::Engine& engine);

  void Activate() override;
  bool activated() const override { return activated_; }
  void Authenticate(std::function<void(bool)> callback) override;
  void ReportProgress(const std::string& achievementId, double progress) override;
  void ShowAchievementsUI() override;
  std::vector<AchievementState> Achievements() const override;
  AchievementStorage storage() const override { return storage_; }

  // Where progress is kept; without a folder it lives in memory only.
  void OpenStorage(const std::filesystem::path& folder);
  // How the local sign-in answers (automation and tests steer it).
  void SetSignInAnswer(bool success, double delaySeconds);
  // Only the next sign-in answers so; later ones succeed again.
  void SetNextSignInAnswer(bool success) { nextAnswer_ = success ? 1 : 0; }
  bool overlayRequested() const { return overlayRequests_ > 0; }

  // The achievements screen takes the back key while it shows: it closes.
  void Input() override;
  void Animate(float dt) override;

 private:
  eng::Engine& engine_;
  bool activated_ = false;
  bool answerSuccess_ = true;
  double answerDelay_ = 0.4;
  int nextAnswer_ = -1;  // -1 none asked, 0 fail, 1 succeed
  std::vector<std::pair<double, std::function<void(bool)>>> pending_;
  std::map<std::string, AchievementState> progress_;
  eng::SqliteDb db_;
  int overlayRequests_ = 0;
  AchievementStorage storage_ = AchievementStorage::Saved;
};

}  // namespace grumo
