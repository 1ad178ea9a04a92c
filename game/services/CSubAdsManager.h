#pragma once
#include <optional>
#include <string>

#include "engine/content/AssetTypes.h"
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
  // What `_msgText` says after each show result, in both languages; the log
  // gets the Korean line whatever the language.
  LocText _failedTexts{{"광고 시청을 실패함", "Ad viewing failed"}};
  LocText _skippedTexts{{"광고 시청을 중단함", "Ad viewing stopped"}};
  LocText _finishedTexts{{"광고 시청을 완료함", "Ad viewing complete"}};
  Handle<CLobbyPrefabCreate> _lobbyPrefabCreate;
  Handle<CToolPrefabDesPoses> _toolPrefabDesPoses;
  int rewardNum = 0;

  void Start() override;
  void OnShowAdsButtonClick();
  void SubAdsShowCallback(AdShowResult result);
  void SubAdsReward();
  // Writes the last show result into `_msgText` in the current language.
  void RefreshMsgText();
  // By name for scripts: "finished", "skipped", anything else a failure.
  void SubAdsShowCallbackByName(std::string result);

 private:
  static void Reflect(TypeBuilder<CSubAdsManager>& t);
  const LocText& MsgTexts(AdShowResult result) const;
  std::optional<AdShowResult> lastResult_;
};

}  // namespace grumo
