// grumo: command line, start-up and the main loop.
#include <CLI/CLI.hpp>
#include <iostream>

#include "BuildPaths.h"
#include "engine/app/Application.h"
#include "engine/platform/TimeStamp.h"
#include "game/InstallGame.h"

// Parses the options into `opt`, checks the clock text, then hands everything to the application,
// whose result becomes the exit code. Bad arguments end with code 2 before the application is
// created.
int main(int argc, char** argv) {
  eng::AppOptions opt;
  CLI::App cli{"Grumo: throw tools at block structures until no Grumo is left."};
  cli.set_version_flag("--version", std::string("grumo ") + GRUMO_VERSION);
  cli.add_flag("--headless", opt.headless, "No window and no audio device; time advances only by the script");
  cli.add_option("--save-dir", opt.saveDir, "Folder of the preference store (created if missing)");
  cli.add_option("--lang", opt.lang, "System language the game sees: ko (Korean) or anything else (English)");
  std::string clock;
  auto* clockOpt = cli.add_option("--clock", clock, "Start the local wall clock at \"yyyy-MM-dd HH:mm:ss\"");
  std::uint64_t seed = 0;
  auto* seedOpt = cli.add_option("--seed", seed, "Seed the game's random generator");
  cli.add_option("--scene", opt.scene, "First scene")->check(CLI::IsMember({"Start", "Lobby", "Play"}));
  cli.add_flag("--handheld", opt.handheld, "Behave as on a handheld platform (the back key acts)");
  std::string script;
  auto* scriptOpt = cli.add_option("--script", script, "Run the commands of FILE, or of standard input with -");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    // Prints the message; the library's own exit code is dropped in favour of 2.
    cli.exit(e);
    return 2;
  }
  // Clock, seed and script are copied only when given on the command line, so `opt` otherwise
  // keeps its defaults.
  if (*clockOpt) {
    if (!eng::ParseTimeStamp(clock)) {
      std::cerr << "--clock: expected \"yyyy-MM-dd HH:mm:ss\", got \"" << clock << "\"\n";
      return 2;
    }
    opt.clock = clock;
  }
  if (*seedOpt) opt.seed = seed;
  if (*scriptOpt) opt.script = script;
  eng::Application app(std::move(opt));
  // The game is installed through a callback, which has to be set before Run.
  app.OnStart([](eng::Application& a) { grumo::InstallGame(a.engine()); });
  return app.Run();
}
