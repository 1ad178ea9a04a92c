/*
 * Fills the reward window's text, choosing the language anew at each refresh.
 */
#include "game/services/CAdsRewardInfo.h"

#include "engine/content/RefTraits.h"
#include "game/lobby/LobbyFormat.h"
#include "game/presentation/Language.h"

namespace grumo {

ENG_REGISTER(CAdsRewardInfo)

void CAdsRewardInfo::Reflect(TypeBuilder<CAdsRewardInfo>& t) {
  using M = CAdsRewardInfo;
  t.field("_adsRewardText", &M::_adsRewardText)
      .field("_adsRewardTexts", &M::_adsRewardTexts)
      .field("countryNum", &M::countryNum)
      .op("RefreshAdsReward", &M::RefreshAdsReward);
}

void CAdsRewardInfo::RefreshAdsReward() {
  countryNum = CurrentLanguage();
  // Escapes are replaced after the language is picked, so only the chosen text is converted and
  // the stored texts stay as they are.
  if (Text* t = _adsRewardText.get()) t->SetText(ReplaceLineBreakEscapes(_adsRewardTexts.Get(countryNum)));
}

}  // namespace grumo
