#pragma once
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// Opens and closes the stage's option window, with the stage's button sounds.
class CIngameOption : public Component {
  ENG_COMPONENT(CIngameOption)
 public:
  Handle<GameObject> _optionWindow;

  void OpenInGameOptionWindow();
  void CloseInGameOptionWindow();

 private:
  static void Reflect(TypeBuilder<CIngameOption>& t);
};

}  // namespace grumo
