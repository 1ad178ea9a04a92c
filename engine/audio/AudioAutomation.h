#pragma once
#include <string>
#include <vector>

namespace eng {

class Engine;

// Names of the sound sources heard since the last call, oldest first. Muted
// plays are left out: nobody heard them.
std::vector<std::string> TakeSoundNames(Engine& engine);

// Registers the automation command `sounds`, which prints "sound NAME" for
// each of those plays.
void RegisterAudioCommands();

}  // namespace eng
