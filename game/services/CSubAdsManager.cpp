/*
 * Shows the second network's video and settles everything in one callback. SubAdsShowCallback
 * remembers the result, writes the message, uses a tool box unless the show failed, and grants a
 * reward for a finished one. Unlike the first network's flow nothing is left pending: SubAdsReward
 * saves the reward before it opens the reward window, so that window's button has nothing more to
 * pay for it.
 */
#include "game/services/CSubAdsManager.h"

#include "engine/content/RefTraits.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/data/CGameDataManager.h"
#include "game/data/SaveKeys.h"
#include "game/lobby/CLobbyPrefabCreate.h"
#include "game/lobby/CMenuSelectManager.h"
#include "game/lobby/CToolPrefabDesPoses.h"
#include "game/presentation/Language.h"
#include "game/services/AdSettings.h"
#include "game/services/AdsReward.h"
#include "game/services/CAdsManager.h"

namespace grumo {

ENG_REGISTER(CSubAdsManager)

void CSubAdsManager::Reflect(TypeBuilder<CSubAdsManager>& t) {
  using M = CSubAdsManager;
  // RefreshMsgText is registered twice, by its own name and for the language change, so a message
  // on screen follows the new language.
  t.field("_androidGameId", &M::_androidGameId)
      .field("_testMode", &M::_testMode)
      .field("_msgText", &M::_msgText)
      .field("_failedTexts", &M::_failedTexts)
      .field("_skippedTexts", &M::_skippedTexts)
      .field("_finishedTexts", &M::_finishedTexts)
      .field("_lobbyPrefabCreate", &M::_lobbyPrefabCreate)
      .field("_toolPrefabDesPoses", &M::_toolPrefabDesPoses)
      .field("rewardNum", &M::rewardNum)
      .op("OnShowAdsButtonClick", &M::OnShowAdsButtonClick)
      .op("SubAdsReward", &M::SubAdsReward)
      .op("SubAdsShowCallback", &M::SubAdsShowCallbackByName)
      .op("RefreshMsgText", &M::RefreshMsgText)
      .op(kLanguageChanged, &M::RefreshMsgText);
}

void CSubAdsManager::Start() {
  AdNetwork& n = AdNetwork::Second();
  // Filled in before Initialize, which is given this field.
  if (_androidGameId.empty()) _androidGameId = AdSettings::Get().secondGameId;
  if (n.IsSupported() && !n.IsInitialized()) n.Initialize(_androidGameId, _testMode);
}

void CSubAdsManager::OnShowAdsButtonClick() {
  // The show can outlast this component, so the callback goes through a handle and does nothing
  // once it is gone.
  Handle<CSubAdsManager> self(this);
  AdNetwork::Second().ShowRewardedVideo([self](AdShowResult r) {
    if (CSubAdsManager* m = self.get()) m->SubAdsShowCallback(r);
  });
}

void CSubAdsManager::SubAdsShowCallbackByName(std::string result) {
  SubAdsShowCallback(result == "finished"  ? AdShowResult::Finished
                     : result == "skipped" ? AdShowResult::Skipped
                                           : AdShowResult::Failed);
}

void CSubAdsManager::SubAdsShowCallback(AdShowResult result) {
  // Stored first, because RefreshMsgText reads the result from here.
  lastResult_ = result;
  RefreshMsgText();
  Log::Info(MsgTexts(result).Get(0));
  // A show that never ran uses no box; a skipped one does.
  if (result != AdShowResult::Failed) UseToolBox();
  if (result == AdShowResult::Finished) SubAdsReward();
}

const LocText& CSubAdsManager::MsgTexts(AdShowResult result) const {
  return result == AdShowResult::Finished  ? _finishedTexts
         : result == AdShowResult::Skipped ? _skippedTexts
                                           : _failedTexts;
}

void CSubAdsManager::RefreshMsgText() {
  Text* t = _msgText.get();
  // Before the first show there is no result, and the text is left as it is.
  if (t && lastResult_) t->SetText(MsgTexts(*lastResult_).Get(CurrentLanguage()));
}

void CSubAdsManager::SubAdsReward() {
  CGameDataManager* data = CGameDataManager::Instance();
  // Checked before the draw, so without a data manager no reward is drawn or shown.
  if (!data) return;
  rewardNum = DrawSecondNetworkReward(PlayerPrefs::GetInt(keys::kOpenTools), PlayerPrefs::GetInt(keys::kSpannerCount));
  // 0 adds a spanner, any other number a piece of that tool: drawing 3 with 4 pieces saved writes
  // 5.
  if (rewardNum == 0) data->SaveSpannerCount(PlayerPrefs::GetInt(keys::kSpannerCount) + 1);
  else data->SaveToolPieceCount(rewardNum, PlayerPrefs::GetInt(ItemKey(keys::kToolPiece, rewardNum)) + 1);
  if (CMenuSelectManager* menu = CMenuSelectManager::Instance()) {
    menu->OpenWindow("adsReward");
    if (Image* image = menu->_adsRewardImage.get()) image->SetSprite("Tool/UI_Tool_" + std::to_string(rewardNum));
    menu->SetScrollTool(rewardNum);
  }
  data->SaveGameDataDate();
  if (CLobbyPrefabCreate* icons = _lobbyPrefabCreate.get()) icons->adsRewardNum = rewardNum;
  if (CToolPrefabDesPoses* places = _toolPrefabDesPoses.get()) {
    if (rewardNum == 0) places->SpannerDesPosOn();
    else places->ToolDesPosOn(rewardNum);
  }
}

}  // namespace grumo
