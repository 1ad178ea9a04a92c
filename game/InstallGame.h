#pragma once

namespace eng {
class Engine;
}

namespace grumo {

// The game's own set-up on a runtime that eng::InstallRuntime prepared and
// before the first scene loads: its services and its automation commands, in
// the order a reader sees in InstallGame.cpp. The game's component classes
// register themselves with the engine's type registry (ENG_REGISTER); their
// execution orders are in game/ExecutionOrder.h. Called once by main.cpp and
// by the in-process game tests; calling it again is harmless.
void InstallGame(eng::Engine& engine);

}  // namespace grumo
