#pragma once
#include <string>

namespace eng {

class Engine;
struct AppOptions;

// Brings up the platform services for one run from the command line: system
// language and platform, the wall clock (--clock), the key state, the save
// store (--save-dir) and their automation commands. False only for a --clock
// text that is not a "yyyy-MM-dd HH:mm:ss" time; an unusable save is logged
// and the run goes on with progress kept in memory.
bool InstallPlatform(Engine& engine, const AppOptions& options, std::string& error);

}  // namespace eng
