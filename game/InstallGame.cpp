#include "game/InstallGame.h"

#include "engine/core/Engine.h"
#include "game/services/LocalAdNetwork.h"
#include "game/services/LocalGameServices.h"
#include "game/services/ServicesAutomation.h"
#include "game/stage/StageAutomation.h"
#include "game/world/WorldAutomation.h"

namespace grumo {

void InstallGame(eng::Engine& engine) {
  // 1. Services. The game-services platform (sign-in, achievements) keeps its
  //    records next to the save, which the application has opened by now.
  engine.EnsureSubsystem<LocalGameServices>();
  // The two local ad networks (their answers and the video on show).
  engine.EnsureSubsystem<LocalAds>();

  // 2. Automation. After the runtime's commands: a game command of the same
  //    name (the stage's `release`) replaces the engine's.
  RegisterStageCommands();
  RegisterWorldCommands();
  RegisterServicesCommands();
}

}  // namespace grumo
