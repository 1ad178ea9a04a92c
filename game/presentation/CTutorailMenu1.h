#pragma once
#include "engine/content/AssetTypes.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace grumo {

using namespace eng;

// The first page: a greeting and how trips start stages.
class CTutorailMenu1 : public Component {
  ENG_COMPONENT(CTutorailMenu1)
 public:
  LocText _textHello1s;
  Handle<Text> _textHello1;
  LocText _textHello2s;
  Handle<Text> _textHello2;
  LocText _textTripDesc1s;
  Handle<Text> _textTripDesc1;
  LocText _textTripDesc2s;
  Handle<Text> _textTripDesc2;
  LocText _textTripDesc3s;
  Handle<Text> _textTripDesc3;
  int countryNum = 0;

  void Start() override;
  // Shows every text in the current language.
  void TutorialMenu1TextRefresh();

 private:
  static void Reflect(TypeBuilder<CTutorailMenu1>& t);
};

}  // namespace grumo
