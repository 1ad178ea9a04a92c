#pragma once

namespace eng {

// wait, frames, scene, load, get, set, call, find, objects, log, focus, pause,
// expect, quit, crash, and a clear failure for commands whose layer is absent.
void RegisterCoreCommands();

}  // namespace eng
