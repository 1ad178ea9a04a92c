#pragma once
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/services/AdNetwork.h"

namespace grumo {

class CLobbyPrefabCreate;
class CToolPrefabDesPoses;

using namespace eng;

// The second ad network: shows a rewarded video, writes how the show ended
// and grants the reward at once when it was watched to the end.
class CSubAdsManager : public Component {
  ENG_COMPONENT(CSubAdsManager)
 public:
  std::string _androidGameId;  // "" takes the game id of the ad settings
  bool _testMode = false;
  Handle<Text> _msgText;
  Handle<CLobbyPrefabCreate> _lobbyPrefabCreate;
  Handle<CToolPrefabDesPoses> _toolPrefabDesPoses;
  int rewardNum = 0;

  void Start() override;
  void OnShowAdsButtonClick();
  void SubAdsShowCallback(AdShowResult result);
  void SubAdsReward();
  // By name for scripts: "finished", "skipped", anything else a failure.
  void SubAdsShowCallbackByName(std::string result);

 private:
  static void Reflect(TypeBuilder<CSubAdsManager>& t);
};

}  // namespace grumo
