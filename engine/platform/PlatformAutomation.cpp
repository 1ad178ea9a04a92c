/*
 * Binds the script's command words to the functions in platform_commands. The handlers check
 * argument counts, pass the words on, and print the returned text or turn a false result into a
 * ScriptError.
 */
#include "engine/platform/PlatformAutomation.h"

#include "engine/automation/ScriptDriver.h"
#include "engine/platform/PlatformCommands.h"

namespace eng {

namespace pc = platform_commands;

namespace {
// The error must stay a reference: callers fill it inside the first argument of the same call, so
// a copy could be made before the message is written.
void Check(bool ok, const std::string& error) {
  if (!ok) throw ScriptError(error);
}
}  // namespace

void RegisterPlatformCommands() {
  ScriptDriver::Register("pref", [](CommandContext& c) {
    std::string error;
    const std::string& what = c.Arg(1);
    if (what == "get") {
      c.Expect(2, 2, "pref get KEY");
      c.Print(pc::PrefGet(c.Arg(2)));
    } else if (what == "set") {
      c.Expect(3, 3, "pref set KEY INT");
      Check(pc::PrefSet(c.Arg(2), c.Arg(3), error), error);
    } else if (what == "sets") {
      c.Expect(3, 3, "pref sets KEY \"TEXT\"");
      pc::PrefSets(c.Arg(2), c.Arg(3));
    } else if (what == "dump") {
      c.Expect(1, 1, "pref dump");
      for (auto& line : pc::PrefDump()) c.Print(line);
    } else {
      throw ScriptError("usage: pref get|set|sets|dump ...");
    }
  });
  ScriptDriver::Register("expect:pref", [](CommandContext& c) {
    c.Expect(2, 2, "expect pref KEY VALUE");
    std::string error;
    // The quoted flag travels with the value because a quoted "5" is compared as text and a bare 5
    // as an integer.
    Check(pc::ExpectPref(c.Arg(1), c.Arg(2), c.words[2].quoted, error), error);
  });
  ScriptDriver::Register("clock", [](CommandContext& c) {
    std::string error;
    if (c.argc() == 0) {
      c.Print(pc::ClockLine());
    } else if (c.Arg(1) == "set") {
      c.Expect(2, 2, "clock set \"yyyy-MM-dd HH:mm:ss\"");
      Check(pc::ClockSet(c.Arg(2), error), error);
    } else if (c.Arg(1) == "add") {
      c.Expect(2, 2, "clock add SECONDS");
      Check(pc::ClockAdd(c.Arg(2), error), error);
    } else {
      throw ScriptError("usage: clock | clock set \"...\" | clock add SECONDS");
    }
  });
  ScriptDriver::Register("net", [](CommandContext& c) {
    c.Expect(1, 1, "net online|offline");
    std::string error;
    Check(pc::Net(c.Arg(1), error), error);
  });
  ScriptDriver::Register("key", [](CommandContext& c) {
    c.Expect(1, 1, "key back");
    std::string error;
    Check(pc::KeyPress(c.Arg(1), error), error);
    // The press flag lasts only until a frame ends, so one frame is asked for here to let the game
    // read it.
    c.Frames(1);
  });
  // Both words share one handler; words[0] tells AppNotice which was used, so "pause lost" is
  // rejected there.
  for (const char* notice : {"focus", "pause"})
    ScriptDriver::Register(notice, [](CommandContext& c) {
      c.Expect(1, 1, "focus lost|gained / pause on|off");
      std::string error;
      Check(pc::AppNotice(c.engine(), c.words[0].text, c.Arg(1), error), error);
    });
  ScriptDriver::Register("crash", [](CommandContext& c) {
    c.Expect(0, 0, "crash");
    // Does not return: the process ends here with status 0.
    pc::Crash(0);
  });
}

}  // namespace eng
