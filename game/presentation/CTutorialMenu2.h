#pragma once
#include "engine/content/AssetTypes.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace grumo {

using namespace eng;

// The cooking page, shown once the first materials are home.
class CTutorialMenu2 : public Component {
  ENG_COMPONENT(CTutorialMenu2)
 public:
  LocText _textCookDesc1s;
  Handle<Text> _textCookDesc1;
  LocText _textCookDesc2s;
  Handle<Text> _textCookDesc2;
  int countryNum = 0;

  void Start() override;
  // Shows every text in the current language.
  void TutorialMenu2TextRefresh();

 private:
  static void Reflect(TypeBuilder<CTutorialMenu2>& t);
};

}  // namespace grumo
