#pragma once
#include "engine/content/AssetTypes.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace grumo {

using namespace eng;

// The notice shown when a video cannot be had without a network.
class COfflineCautionWindow : public Component {
  ENG_COMPONENT(COfflineCautionWindow)
 public:
  LocText _offlineCautionDescs;
  Handle<Text> _offlineCautionText;
  int countryNum = 0;

  void Start() override;
  void OfflineCautionTextRefresh();

 private:
  static void Reflect(TypeBuilder<COfflineCautionWindow>& t);
};

}  // namespace grumo
