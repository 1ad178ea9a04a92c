#pragma once

namespace eng {

// pref, clock, net, key, focus, pause, crash and "expect pref" for the script
// driver, over the platform's store, clock and notices.
void RegisterPlatformCommands();

}  // namespace eng
