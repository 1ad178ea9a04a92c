#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioAutomation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SystemInfo.h"
#include "game/data/CGameDataManager.h"
#include "game/lobby/CMenuSelectManager.h"
#include "game/lobby/CTimeManager.h"
#include "tests/support/GameTest.h"

namespace grumo::test {

// An animator controller with the lobby's triggers that only records them.
std::shared_ptr<const AnimatorController> RecordingController();

// Counts the messages a window receives, by operation name.
class MessageProbe : public Component {
  ENG_COMPONENT(MessageProbe)
 public:
  std::vector<std::string> received;
  void Got(const std::string& op) { received.push_back(op); }
  void TripInfoRefresh() { Got("TripInfoRefresh"); }
  void RefreshSilhouetteSub() { Got("RefreshSilhouetteSub"); }
  void RefreshCookInfo() { Got("RefreshCookInfo"); }
  void RefreshToolInfo() { Got("RefreshToolInfo"); }
  void RefreshStoryInfo() { Got("RefreshStoryInfo"); }
  void RefreshPuzzleSet() { Got("RefreshPuzzleSet"); }
  void RefreshToolUpgradeInfo() { Got("RefreshToolUpgradeInfo"); }
  void RefreshToolDesc() { Got("RefreshToolDesc"); }
  void RefreshAdsReward() { Got("RefreshAdsReward"); }
  void NoticeCheck() { Got("NoticeCheck"); }

 private:
  static void Reflect(TypeBuilder<MessageProbe>& t);
};

// Stands in for the rewarded-video manager: only its ready flag matters here.
class FakeAds : public Component {
  ENG_COMPONENT(FakeAds)
 public:
  bool rewardAdLoaded = false;

 private:
  static void Reflect(TypeBuilder<FakeAds>& t) { t.field("rewardAdLoaded", &FakeAds::rewardAdLoaded); }
};

// A lobby built in code: the data manager with small design tables, the
// controller with every window (each with an animator that only records
// triggers and a message probe), the four sounds, and the timer manager.
class LobbyFixture : public GameTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds everything and runs the first frame (every Start).
  void StartLobby();
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine->Tick(1.0f / 60);
  }
  void Seconds(float s) { Frame(static_cast<int>(s * 60 + 0.5f)); }

  GameObject* Window(const std::string& field) const;
  bool Triggered(GameObject* window, const std::string& trigger) const;
  std::vector<std::string> Sounds() { return TakeSoundNames(*engine); }
  static int I(const std::string& k) { return PlayerPrefs::GetInt(k); }
  static void Set(const std::string& k, int v) { PlayerPrefs::SetInt(k, v); }

  std::unique_ptr<Engine> engine;
  CGameDataManager* data = nullptr;
  CMenuSelectManager* menu = nullptr;
  CTimeManager* timer = nullptr;
  FakeAds* ads = nullptr;
  Text* heartText = nullptr;
  Text* heartTimeText = nullptr;
  Text* boxCountText = nullptr;
  Text* boxTimeText = nullptr;
  GameObject* boxButton = nullptr;
  GameObject* boxButtonGray = nullptr;
  // The second ad network's pair, switched with the first.
  GameObject* subBoxButton = nullptr;
  GameObject* subBoxButtonGray = nullptr;
  // Hook for a test to add components before the first frame.
  std::function<void()> beforeStart;
};

}  // namespace grumo::test
