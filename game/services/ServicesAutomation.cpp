#include "game/services/ServicesAutomation.h"

#include "engine/automation/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "game/services/LocalGameServices.h"

namespace grumo {

namespace {

// `services signin ok|fail`: how the local game services answer the next sign-in.
void ServicesCommand(eng::CommandContext& c) {
  c.Expect(2, 2, "services signin ok|fail");
  if (c.Arg(1) != "signin" || (c.Arg(2) != "ok" && c.Arg(2) != "fail"))
    throw eng::ScriptError("usage: services signin ok|fail");
  c.engine().EnsureSubsystem<LocalGameServices>().SetNextSignInAnswer(c.Arg(2) == "ok");
}

}  // namespace

void RegisterServicesCommands() { eng::ScriptDriver::Register("services", ServicesCommand); }

}  // namespace grumo
