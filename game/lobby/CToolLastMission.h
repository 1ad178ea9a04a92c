#pragma once
#include "engine/content/AssetTypes.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace grumo {

using namespace eng;

// The caption of the last tool's unlock condition, in the current language.
class CToolLastMission : public Component {
  ENG_COMPONENT(CToolLastMission)
 public:
  Handle<Text> _missionText;
  LocText _missionStrings;
  int countryNum = 0;

  void Start() override;
  void ToolLastMissionTextRefresh();

 private:
  static void Reflect(TypeBuilder<CToolLastMission>& t);
};

}  // namespace grumo
