#pragma once
#include "engine/content/AssetTypes.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace grumo {

using namespace eng;

// The stories page, shown once the first story is in sight.
class CTutorialMenu4 : public Component {
  ENG_COMPONENT(CTutorialMenu4)
 public:
  LocText _textStoryDesc1s;
  Handle<Text> _textStoryDesc1;
  LocText _textStoryDesc2s;
  Handle<Text> _textStoryDesc2;
  int countryNum = 0;

  void Start() override;
  // Shows every text in the current language.
  void TutorialMenu4TextRefresh();

 private:
  static void Reflect(TypeBuilder<CTutorialMenu4>& t);
};

}  // namespace grumo
