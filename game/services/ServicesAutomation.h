#pragma once

namespace grumo {

// Registers `services signin ok|fail` (how the local game services answer the
// next sign-in) and `ads load ok|fail`, `ads show finish|skip|fail` (how the
// local ad networks answer next) with the script driver. Calling it again is
// harmless.
void RegisterServicesCommands();

}  // namespace grumo
