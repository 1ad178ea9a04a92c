#pragma once
#include "engine/content/AssetTypes.h"
#include "engine/core/Engine.h"

namespace eng {
class Text;
}

namespace grumo {

using namespace eng;

// A fixed caption of a window or button in the saved language ("gdCountry"):
// the label (its own Text unless one is named) shows _texts[countryNum],
// each backslash-n turned into a line break.
class CLocalizedText : public Component {
  ENG_COMPONENT(CLocalizedText)
 public:
  LocText _texts;
  Ref<Text> _label;
  int countryNum = 0;

  void Start() override;
  void RefreshText();

 private:
  static void Reflect(TypeBuilder<CLocalizedText>& t);
};

}  // namespace grumo
