#pragma once
#include "engine/content/AssetTypes.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace grumo {

using namespace eng;

// The warning that deleting the game deletes its progress.
class CAppDeleteWarning : public Component {
  ENG_COMPONENT(CAppDeleteWarning)
 public:
  LocText _appDeleteWarningDescs;
  Handle<Text> _appDeleteWarningText;
  int countryNum = 0;

  void Start() override;

 private:
  static void Reflect(TypeBuilder<CAppDeleteWarning>& t);
};

}  // namespace grumo
