#pragma once
#include "engine/content/AssetTypes.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace grumo {

using namespace eng;

// The question asked before the game quits.
class CAppQuitWindow : public Component {
  ENG_COMPONENT(CAppQuitWindow)
 public:
  LocText _appQuitDescs;
  Handle<Text> _appQuitText;
  int countryNum = 0;

  void Start() override;
  void AppQuitTextRefresh();

 private:
  static void Reflect(TypeBuilder<CAppQuitWindow>& t);
};

}  // namespace grumo
