/*
 * Lets scripts decide how the local sign-in and the local ad networks answer. Each command checks
 * its words, fetches the subsystem from the command's engine and leaves an answer there. The next
 * sign-in, load or show uses that answer up.
 */
#include "game/services/ServicesAutomation.h"

#include "engine/automation/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "game/services/LocalAdNetwork.h"
#include "game/services/LocalGameServices.h"

namespace grumo {

namespace {

// `services signin ok|fail`: how the local game services answer the next sign-in.
void ServicesCommand(eng::CommandContext& c) {
  c.Expect(2, 2, "services signin ok|fail");
  if (c.Arg(1) != "signin" || (c.Arg(2) != "ok" && c.Arg(2) != "fail"))
    throw eng::ScriptError("usage: services signin ok|fail");
  // The same kind of subsystem that GameServices::Get falls back to, so the answer reaches the
  // game when no override is set.
  c.engine().EnsureSubsystem<LocalGameServices>().SetNextSignInAnswer(c.Arg(2) == "ok");
}

// `ads load ok|fail`, `ads show finish|skip|fail`: how the local ad networks answer next.
void AdsCommand(eng::CommandContext& c) {
  const char* usage = "usage: ads load ok|fail | ads show finish|skip|fail";
  c.Expect(2, 2, "ads load ok|fail | ads show finish|skip|fail");
  auto& ads = c.engine().EnsureSubsystem<LocalAds>();
  const std::string& what = c.Arg(1);
  const std::string& answer = c.Arg(2);
  // A match returns at once; other pairs, such as `ads load skip`, reach the throw with nothing
  // set. Load and show answers are stored apart, so both can wait together.
  if (what == "load" && (answer == "ok" || answer == "fail")) return ads.SetNextLoad(answer == "ok");
  if (what == "show" && answer == "finish") return ads.SetNextShow(AdShowResult::Finished);
  if (what == "show" && answer == "skip") return ads.SetNextShow(AdShowResult::Skipped);
  if (what == "show" && answer == "fail") return ads.SetNextShow(AdShowResult::Failed);
  throw eng::ScriptError(usage);
}

}  // namespace

void RegisterServicesCommands() {
  eng::ScriptDriver::Register("services", ServicesCommand);
  eng::ScriptDriver::Register("ads", AdsCommand);
}

}  // namespace grumo
