#pragma once

namespace grumo {

// Registers `services signin ok|fail` (how the local game services answer the
// next sign-in) with the script driver. Calling it again is harmless.
void RegisterServicesCommands();

}  // namespace grumo
