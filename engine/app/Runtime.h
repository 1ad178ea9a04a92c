#pragma once

namespace eng {

class Engine;

// Everything a running game needs besides its save, clock and devices: the
// physics, animation, audio, UI and render subsystems, world touches routed to
// colliders, the automation commands and scenes loaded from the assets. The
// application and the in-process game tests set up the same runtime with it.
void InstallRuntime(Engine& engine);

}  // namespace eng
