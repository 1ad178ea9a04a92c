#pragma once
#include "engine/content/AssetTypes.h"
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// A fixed label in two languages (captions, button words): shows the entry of
// "gdCountry" in the Text on its object and follows a language change at once.
class CLocalizedText : public Component {
  ENG_COMPONENT(CLocalizedText)
 public:
  LocText _texts;
  int countryNum = -1;

  void Start() override;
  void Update(float dt) override;
  void LocalizedTextRefresh();

 private:
  static void Reflect(TypeBuilder<CLocalizedText>& t);
};

}  // namespace grumo
