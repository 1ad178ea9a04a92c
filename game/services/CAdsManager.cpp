/*
 * Carries a rewarded video of the first network from loading to the granted reward. Start attaches
 * the event handlers and asks for a video; opening it uses a tool box, the reward event draws a
 * number and saves it as pending, and closing loads the next video. The grant waits for
 * RewardAdRewardOkButton, which reads the pending key, pays out and deletes it. That key in
 * PlayerPrefs outlives the manager and the run, so Start can announce an unpaid reward again.
 */
#include "game/services/CAdsManager.h"

#include "engine/content/RefTraits.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SystemInfo.h"
#include "game/data/CGameDataManager.h"
#include "game/data/SaveKeys.h"
#include "game/lobby/CLobbyPrefabCreate.h"
#include "game/lobby/CMenuSelectManager.h"
#include "game/lobby/CTimeManager.h"
#include "game/lobby/CToolPrefabDesPoses.h"
#include "game/services/AdNetwork.h"
#include "game/services/AdSettings.h"
#include "game/services/AdsReward.h"

namespace grumo {

ENG_REGISTER(CAdsManager)

void CAdsManager::Reflect(TypeBuilder<CAdsManager>& t) {
  using M = CAdsManager;
  ReflectInstance(t);
  t.field("isTestAd", &M::isTestAd)
      .field("rewardAdLoaded", &M::rewardAdLoaded)
      .field("openTools", &M::openTools)
      .field("currentSpannerCount", &M::currentSpannerCount)
      .field("rewardNum", &M::rewardNum)
      .field("heartReward", &M::heartReward)
      .field("_lobbyPrefabCreate", &M::_lobbyPrefabCreate)
      .field("_toolPrefabDesPoses", &M::_toolPrefabDesPoses)
      .property("rewardPending", [](const M& m) { return m.rewardPending(); })
      .property("handlerCount", [](const M& m) { return static_cast<int>(m.handlers_.size()); })
      .op("RequestRewardBasedVideo", &M::RequestRewardBasedVideo)
      .op("HandleRewardBasedVideoLoaded", &M::HandleRewardBasedVideoLoaded)
      .op("HandleRewardBasedVideoFailedToLoad", &M::HandleRewardBasedVideoFailedToLoad)
      .op("HandleRewardBasedVideoOpened", &M::HandleRewardBasedVideoOpened)
      .op("HandleRewardBasedVideoStarted", &M::HandleRewardBasedVideoStarted)
      .op("HandleRewardBasedVideoRewarded", &M::HandleRewardBasedVideoRewarded)
      .op("HandleRewardBasedVideoClosed", &M::HandleRewardBasedVideoClosed)
      .op("HandleRewardBasedVideoLeftApplication", &M::HandleRewardBasedVideoLeftApplication)
      .op("OnShowAdsButtonClick", &M::OnShowAdsButtonClick)
      .op("RewardAdReward", &M::RewardAdReward)
      .op("RewardAdRewardOkButton", &M::RewardAdRewardOkButton);
}

// Also called by the second network's manager. The saved values change before the timer loads
// them, and either half runs when the other manager is absent.
void UseToolBox() {
  if (CGameDataManager* data = CGameDataManager::Instance()) {
    data->SaveToolBoxCount(1);
    data->ResetToolBoxOpen();
  }
  if (CTimeManager* timer = CTimeManager::InstanceOrNull()) {
    timer->LoadToolBoxOpenRestTime();
    timer->ToolBoxInfoRefresh();
  }
}

void CAdsManager::Awake() {
  if (CAdsManager* earlier = InstanceOrNull(); earlier && earlier != this) {
    // The manager of an earlier lobby lives on with its handlers; this one
    // takes over, so the network's events are heard once.
    rewardAdLoaded = earlier->rewardAdLoaded;
    // The loaded flag has to be copied before this, because destroying the earlier manager resets
    // it.
    earlier->Retire();
  }
  _instance = Ref<CAdsManager>(this);
  AdNetwork& network = AdNetwork::First();
  if (!network.IsInitialized()) network.Initialize(AdSettings::Get().applicationId, false);
  gameObject()->engine().DontDestroyOnLoad(gameObject());
}

void CAdsManager::Start() {
  AdNetwork& n = AdNetwork::First();
  // The lambdas hold a bare this, so every id must be kept here and detached before the component
  // goes.
  handlers_ = {
      n.Attach(AdEvent::Loaded, [this] { HandleRewardBasedVideoLoaded(); }),
      n.Attach(AdEvent::FailedToLoad, [this] { HandleRewardBasedVideoFailedToLoad(); }),
      n.Attach(AdEvent::Opening, [this] { HandleRewardBasedVideoOpened(); }),
      n.Attach(AdEvent::Started, [this] { HandleRewardBasedVideoStarted(); }),
      n.Attach(AdEvent::Rewarded, [this] { HandleRewardBasedVideoRewarded(); }),
      n.Attach(AdEvent::Closed, [this] { HandleRewardBasedVideoClosed(); }),
      n.Attach(AdEvent::LeavingApplication, [this] { HandleRewardBasedVideoLeftApplication(); }),
  };
  // Asked for after the handlers are attached, so a quick Loaded event is not missed.
  RequestRewardBasedVideo();
  // A reward watched before the game was closed is offered again.
  if (rewardPending()) {
    rewardNum = PlayerPrefs::GetInt(keys::kAdsPendingReward);
    AnnounceReward();
  }
}

void CAdsManager::Retire() {
  // Detached at once rather than left to OnDestroy; the later call finds no ids and does nothing.
  Detach();
  Destroy(gameObject());
}

void CAdsManager::Detach() {
  for (int id : handlers_) AdNetwork::First().Detach(id);
  handlers_.clear();
}

void CAdsManager::OnDestroy() {
  Log::Info("온디스트로이");
  Log::Info("AdsManager: rewarded-video handlers detached");
  rewardAdLoaded = false;
  Detach();
  // A retired manager must not clear the instance that its successor has set.
  if (InstanceOrNull() == this) _instance = Ref<CAdsManager>();
}

void CAdsManager::RequestRewardBasedVideo() {
  const AdSettings& s = AdSettings::Get();
  AdNetwork::First().LoadRewardedVideo(isTestAd ? s.testRewardedUnitId : s.rewardedUnitId);
}

void CAdsManager::HandleRewardBasedVideoLoaded() {
  rewardAdLoaded = true;
  // Notices are checked again only while no window is open.
  if (CMenuSelectManager* menu = CMenuSelectManager::InstanceOrNull(); menu && menu->openWindowName.empty())
    menu->AllNoticeCheck();
}

// The box is used only once a video really shows.
void CAdsManager::HandleRewardBasedVideoOpened() { UseToolBox(); }

void CAdsManager::HandleRewardBasedVideoRewarded() { RewardAdReward(); }

void CAdsManager::HandleRewardBasedVideoClosed() { RequestRewardBasedVideo(); }

void CAdsManager::OnShowAdsButtonClick() {
  if (!SystemInfo::online()) {
    if (CMenuSelectManager* menu = CMenuSelectManager::Instance()) menu->OpenWindow("offlineCaution");
    return;
  }
  AdNetwork& n = AdNetwork::First();
  // The empty callback is enough here, as results arrive through the attached handlers. With
  // nothing loaded the press only asks for a video.
  if (n.IsLoaded()) n.ShowRewardedVideo({});
  else RequestRewardBasedVideo();
}

// The key's presence is tested, not its value, because 0 is a real reward, the spanner.
bool CAdsManager::rewardPending() const { return PlayerPrefs::HasKey(keys::kAdsPendingReward); }

// Draws from the counts saved at this moment and grants nothing yet.
void CAdsManager::RewardAdReward() {
  openTools = PlayerPrefs::GetInt(keys::kOpenTools);
  currentSpannerCount = PlayerPrefs::GetInt(keys::kSpannerCount);
  rewardNum = DrawFirstNetworkReward(openTools, currentSpannerCount);
  // Kept until it is granted, so closing the game in between loses nothing.
  PlayerPrefs::SetInt(keys::kAdsPendingReward, rewardNum);
  AnnounceReward();
}

void CAdsManager::AnnounceReward() {
  CMenuSelectManager* menu = CMenuSelectManager::Instance();
  // Without a menu the pending key stays, and a later Start announces the reward again.
  if (!menu) return;
  menu->SetScrollTool(rewardNum);
  menu->OpenWindow("adsReward");
  if (Image* image = menu->_adsRewardImage.get()) image->SetSprite("Tool/UI_Tool_" + std::to_string(rewardNum));
}

void CAdsManager::RewardAdRewardOkButton() {
  // The window also announces the second network's rewards, granted already.
  if (!rewardPending()) return;
  CGameDataManager* data = CGameDataManager::Instance();
  // Returning here keeps the reward pending, so it can still be confirmed later.
  if (!data) return;
  rewardNum = PlayerPrefs::GetInt(keys::kAdsPendingReward);
  heartReward = false;
  if (rewardNum == 0) {
    currentSpannerCount = PlayerPrefs::GetInt(keys::kSpannerCount) + 1;
    data->SaveSpannerCount(currentSpannerCount);
  } else if (PlayerPrefs::GetInt(ItemKey(keys::kToolLevel, rewardNum)) == 10) {
    // The drawn tool is already at level 10, so a heart takes the place of the piece.
    heartReward = true;
    data->HeartUse(-1);
  } else {
    data->SaveToolPieceCount(rewardNum, PlayerPrefs::GetInt(ItemKey(keys::kToolPiece, rewardNum)) + 1);
  }
  // Deleted only after the payout, and its absence makes a second press of the button return
  // early.
  PlayerPrefs::DeleteKey(keys::kAdsPendingReward);
  data->SaveGameDataDate();
  // 16 lies outside the drawn range of 0..15 and so can stand for the heart: tool 3 at level 10 is
  // passed on as 16, otherwise as 3.
  if (CLobbyPrefabCreate* icons = _lobbyPrefabCreate.get()) icons->adsRewardNum = heartReward ? 16 : rewardNum;
  if (CToolPrefabDesPoses* places = _toolPrefabDesPoses.get()) {
    if (rewardNum == 0) places->SpannerDesPosOn();
    else places->ToolDesPosOn(heartReward ? 16 : rewardNum);
  }
}

}  // namespace grumo
