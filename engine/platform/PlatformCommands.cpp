#include "engine/platform/PlatformCommands.h"

#include <charconv>

#include "engine/automation/ScriptDriver.h"
#include "engine/core/Value.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SystemInfo.h"

namespace eng {

namespace platform_commands {

namespace {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

std::string ValueText(std::string_view key) {
  const Preferences& p = PlayerPrefs::Store();
  if (!p.HasKey(key)) return "none";
  if (p.IsText(key)) return QuoteText(p.GetString(key));
  return std::to_string(p.GetInt(key));
}

}  // namespace

std::string PrefGet(std::string_view key) { return "pref " + std::string(key) + " = " + ValueText(key); }

bool PrefSet(std::string_view key, std::string_view intText, std::string& error) {
  std::int32_t v;
  if (!ParseNumber(intText, v)) {
    error = "pref set " + std::string(key) + ": '" + std::string(intText) + "' is not a 32-bit integer";
    return false;
  }
  PlayerPrefs::SetInt(key, v);
  return true;
}

void PrefSets(std::string_view key, std::string_view text) { PlayerPrefs::SetString(key, text); }

std::vector<std::string> PrefDump() {
  std::vector<std::string> lines;
  for (const std::string& k : PlayerPrefs::Store().Keys()) lines.push_back(PrefGet(k));
  return lines;
}

bool ExpectPref(std::string_view key, std::string_view value, bool quoted, std::string& error) {
  const Preferences& p = PlayerPrefs::Store();
  bool ok;
  std::int32_t n;
  if (quoted)
    ok = p.IsText(key) && p.GetString(key) == value;
  else if (value == "none")
    ok = !p.HasKey(key);
  else if (ParseNumber(value, n))
    ok = p.HasKey(key) && !p.IsText(key) && p.GetInt(key) == n;
  else
    ok = p.IsText(key) && p.GetString(key) == value;
  if (!ok) {
    std::string want = quoted ? QuoteText(std::string(value)) : std::string(value);
    error = "expected pref " + std::string(key) + " = " + want + ", found " + ValueText(key);
  }
  return ok;
}

std::string ClockLine() { return "clock " + Clock::NowStamp(); }

bool ClockSet(std::string_view stamp, std::string& error) {
  if (Clock::Set(stamp)) return true;
  error = "clock set: '" + std::string(stamp) + "' is not a time of the form yyyy-MM-dd HH:mm:ss";
  return false;
}

bool ClockAdd(std::string_view seconds, std::string& error) {
  double s;
  if (!ParseNumber(seconds, s)) {
    error = "clock add: '" + std::string(seconds) + "' is not a number of seconds";
    return false;
  }
  Clock::Add(s);
  return true;
}

bool Net(std::string_view state, std::string& error) {
  if (state != "online" && state != "offline") {
    error = "net: expected online or offline, got '" + std::string(state) + "'";
    return false;
  }
  SystemInfo::SetOnline(state == "online");
  return true;
}

bool KeyPress(std::string_view name, std::string& error) {
  auto key = Input::FromName(name);
  if (!key) {
    error = "key: unknown key '" + std::string(name) + "' (back, 0-9, backspace, enter, f11)";
    return false;
  }
  Input::Press(*key);
  Input::Release(*key);
  return true;
}

}  // namespace platform_commands

namespace {

namespace pc = platform_commands;

void Check(bool ok, const std::string& error) {
  if (!ok) throw ScriptError(error);
}

void Pref(CommandContext& c) {
  const char* usage = "pref get KEY | pref set KEY INT | pref sets KEY \"TEXT\" | pref dump";
  if (c.argc() < 1) throw ScriptError(std::string("usage: ") + usage);
  const std::string& op = c.Arg(1);
  std::string error;
  if (op == "get") {
    c.Expect(2, 2, "pref get KEY");
    c.Print(pc::PrefGet(c.Arg(2)));
  } else if (op == "set") {
    c.Expect(3, 3, "pref set KEY INT");
    Check(pc::PrefSet(c.Arg(2), c.Arg(3), error), error);
  } else if (op == "sets") {
    c.Expect(3, 3, "pref sets KEY \"TEXT\"");
    pc::PrefSets(c.Arg(2), c.Arg(3));
  } else if (op == "dump") {
    c.Expect(1, 1, "pref dump");
    for (const std::string& line : pc::PrefDump()) c.Print(line);
  } else {
    throw ScriptError(std::string("usage: ") + usage);
  }
}

void ClockCmd(CommandContext& c) {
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
    throw ScriptError("usage: clock | clock set \"yyyy-MM-dd HH:mm:ss\" | clock add SECONDS");
  }
}

void NetCmd(CommandContext& c) {
  c.Expect(1, 1, "net online|offline");
  std::string error;
  Check(pc::Net(c.Arg(1), error), error);
}

// The key is down for exactly one frame, which this command runs.
void KeyCmd(CommandContext& c) {
  c.Expect(1, 1, "key back");
  std::string error;
  Check(pc::KeyPress(c.Arg(1), error), error);
  c.Frames(1);
  Input::EndFrame();
}

void ExpectPrefCmd(CommandContext& c) {
  c.Expect(2, 2, "expect pref KEY VALUE");
  std::string error;
  Check(pc::ExpectPref(c.Arg(1), c.words[2].text, c.words[2].quoted, error), error);
}

}  // namespace

void RegisterPlatformCommands() {
  ScriptDriver::Register("pref", Pref);
  ScriptDriver::Register("clock", ClockCmd);
  ScriptDriver::Register("net", NetCmd);
  ScriptDriver::Register("key", KeyCmd);
  ScriptDriver::Register("expect:pref", ExpectPrefCmd);
}

}  // namespace eng
