#pragma once
#include "engine/content/AssetTypes.h"
#include "engine/core/Engine.h"
#include "engine/ui/PointerHandler.h"

namespace eng {
class Text;
}

namespace grumo {

using namespace eng;

// An in-stage tutorial panel: shows its title and description in the saved
// language; releasing a touch on it closes it and marks its tutorial finished.
class CTutorialThrow : public Component, public PointerHandler {
  ENG_COMPONENT(CTutorialThrow)
 public:
  LocText _tutorialTitles;
  LocText _tutorialDescs;
  Ref<Text> _tutorialTitle;
  Ref<Text> _tutorialDesc;
  int tutorialIndex = 0;
  int countryNum = 0;

  void Start() override;
  // Shows the title and description in the current language (again after a switch).
  void TutorialThrowTextRefresh();
  void OnPointerUp(const PointerEvent& e) override;
  // Closes the panel and writes "gdTutorialMenu" tutorialIndex = 2.
  void TutorialEnd();

 private:
  static void Reflect(TypeBuilder<CTutorialThrow>& t);
};

}  // namespace grumo
