#pragma once

namespace eng {

// wait, frames, scene, load, get, set, call, find, objects, log, expect, quit and a clear failure for commands whose
// layer is absent.
void RegisterCoreCommands();

}  // namespace eng
