#pragma once
#include "engine/content/AssetTypes.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace grumo {

using namespace eng;

// The warning shown before the ending is watched.
class CEndingCaution : public Component {
  ENG_COMPONENT(CEndingCaution)
 public:
  LocText _cautionStrings;
  Handle<Text> _cautionText;
  int countryNum = 0;

  void Start() override;
  void EndingCautionTextRefresh();

 private:
  static void Reflect(TypeBuilder<CEndingCaution>& t);
};

}  // namespace grumo
