#pragma once
#include <string>

namespace grumo {

// The ids the ad networks issued to the game and the local videos' timing,
// from settings/ads.json. A missing or bad file is reported once in the log
// naming the file and the field; the ids are then empty and nothing loads.
struct AdSettings {
  std::string applicationId;
  std::string rewardedUnitId;
  std::string testRewardedUnitId;
  std::string secondGameId;
  double loadSeconds = 1.0;
  double videoSeconds = 6.0;
  double endCardSeconds = 1.5;
  std::string problem;  // "" when the file was read

  static const AdSettings& Get();
  static void Reload();  // tests: read the file of the current asset root again
};

}  // namespace grumo
