/*
 * Applies the parsed options in order and starts the platform subsystems. The clock comes first
 * because its text is what can make the call fail, so a false return leaves no subsystem created
 * here.
 */
#include "engine/platform/PlatformSetup.h"

#include "engine/core/Engine.h"
#include "engine/platform/AppOptions.h"
#include "engine/platform/Clock.h"
#include "engine/platform/ClockSystem.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/PlatformCommands.h"
#include "engine/platform/PrefsSystem.h"
#include "engine/platform/SaveFolder.h"
#include "engine/platform/SystemInfo.h"

namespace eng {

bool InstallPlatform(Engine& engine, const AppOptions& options, std::string& error) {
  if (options.clock) {
    if (!Clock::StartFixed(*options.clock)) {
      error = "--clock: '" + *options.clock + "' is not a time of the form yyyy-MM-dd HH:mm:ss";
      return false;
    }
  } else {
    Clock::UseSystemClock();
  }
  SystemInfo::Configure(options.lang, options.handheld);
  engine.EnsureSubsystem<ClockSystem>();
  engine.EnsureSubsystem<InputSystem>();
  // Open's result is dropped on purpose: after a failure the store still works from memory.
  engine.EnsureSubsystem<PrefsSystem>().Open(SaveFolder::Resolve(options.saveDir));
  RegisterPlatformCommands();
  return true;
}

}  // namespace eng
