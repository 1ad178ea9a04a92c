#pragma once
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Singleton.h"

namespace grumo {

class CLobbyPrefabCreate;
class CToolPrefabDesPoses;

using namespace eng;

// The first ad network: keeps a rewarded video loaded, shows it from the
// tool-box button and grants the reward when the player confirms the reward
// window. It survives scene changes; the manager of a later lobby visit takes
// over from the surviving one, so one set of handlers hears the network.
class CAdsManager : public Component, public Singleton<CAdsManager> {
  ENG_COMPONENT(CAdsManager)
 public:
  bool isTestAd = false;
  bool rewardAdLoaded = false;
  int openTools = 0;
  int currentSpannerCount = 0;
  int rewardNum = 0;
  bool heartReward = false;
  Handle<CLobbyPrefabCreate> _lobbyPrefabCreate;
  Handle<CToolPrefabDesPoses> _toolPrefabDesPoses;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void RequestRewardBasedVideo();
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad() {}
  void HandleRewardBasedVideoOpened();
  void HandleRewardBasedVideoStarted() {}
  void HandleRewardBasedVideoRewarded();
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoLeftApplication() {}
  void OnShowAdsButtonClick();
  void RewardAdReward();
  void RewardAdRewardOkButton();
  // Whether a watched video's reward waits for the player's confirmation.
  bool rewardPending() const;

 private:
  static void Reflect(TypeBuilder<CAdsManager>& t);
  void Retire();
  void AnnounceReward();
  void Detach();
  std::vector<int> handlers_;
};

// Uses one of the day's tool boxes and restarts the wait before the next one,
// then has the time manager show it.
void UseToolBox();

}  // namespace grumo
