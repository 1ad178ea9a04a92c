#pragma once
#include "engine/content/AssetTypes.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace grumo {

using namespace eng;

// The tools page, shown after the cooking page.
class CTutorialMenu3 : public Component {
  ENG_COMPONENT(CTutorialMenu3)
 public:
  LocText _textToolDesc1s;
  Handle<Text> _textToolDesc1;
  LocText _textToolDesc2s;
  Handle<Text> _textToolDesc2;
  int countryNum = 0;

  void Start() override;
  // Shows every text in the current language.
  void TutorialMenu3TextRefresh();

 private:
  static void Reflect(TypeBuilder<CTutorialMenu3>& t);
};

}  // namespace grumo
