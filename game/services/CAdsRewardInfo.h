#pragma once
#include "engine/content/AssetTypes.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace grumo {

using namespace eng;

// The reward window's description, in the language of the moment it opens.
class CAdsRewardInfo : public Component {
  ENG_COMPONENT(CAdsRewardInfo)
 public:
  Handle<Text> _adsRewardText;
  LocText _adsRewardTexts;
  int countryNum = 0;

  void RefreshAdsReward();

 private:
  static void Reflect(TypeBuilder<CAdsRewardInfo>& t);
};

}  // namespace grumo
