#pragma once
#include <functional>
#include <string>
#include <vector>

namespace grumo {

struct AchievementState {
  std::string id;
  double progress = 0;  // percent
  std::string updated;  // game-clock time stamp of the last rise in progress, "" when never
};

// Where achievement progress lives this run.
enum class AchievementStorage {
  Saved,         // on the device, as it should be
  Rebuilt,       // the file was damaged; it was made anew from the open tools
  MemoryOnly,    // the file cannot be used; progress of this run is not kept
  WriteFailing,  // a report could not be written to the file
};

// The game-services platform as the game uses it: activate, sign the local
// user in, report achievement progress, show the achievements screen. A real
// SDK would sit behind the same calls.
class GameServices {
 public:
  virtual ~GameServices() = default;
  virtual void Activate() = 0;
  virtual bool activated() const = 0;
  // The callback receives the platform's success flag, in a later frame.
  virtual void Authenticate(std::function<void(bool)> callback) = 0;
  // Progress in percent; no completion callback.
  virtual void ReportProgress(const std::string& achievementId, double progress) = 0;
  virtual void ShowAchievementsUI() = 0;
  virtual std::vector<AchievementState> Achievements() const = 0;
  virtual AchievementStorage storage() const { return AchievementStorage::Saved; }

  // The platform of this run (the local one unless a test or port sets another).
  static GameServices& Get();
  static void Override(GameServices* services) { override_ = services; }

 private:
  static inline GameServices* override_ = nullptr;
};

}  // namespace grumo
