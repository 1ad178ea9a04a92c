#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Engine;

// Automation commands of the platform layer: plain functions over the store,
// the clock, reachability, the keys and the application notices
// (PlatformAutomation registers them with the script driver). Functions returning bool fill `error` when the command
// fails.
namespace platform_commands {

// `pref get KEY` → `pref KEY = 12`, `pref KEY = "text"` or `pref KEY = none`.
std::string PrefGet(std::string_view key);
// `pref set KEY INT` / `pref sets KEY "TEXT"` (committed at the end of the frame).
bool PrefSet(std::string_view key, std::string_view intText, std::string& error);
void PrefSets(std::string_view key, std::string_view text);
// `pref dump` → one `pref` line per key, sorted.
std::vector<std::string> PrefDump();
// `expect pref KEY VALUE`: VALUE `none`, an int, or a text (a quoted word
// compares as text only).
bool ExpectPref(std::string_view key, std::string_view value, bool quoted, std::string& error);

// `clock` → `clock yyyy-MM-dd HH:mm:ss`.
std::string ClockLine();
// `clock set "yyyy-MM-dd HH:mm:ss"` / `clock add SECONDS`.
bool ClockSet(std::string_view stamp, std::string& error);
bool ClockAdd(std::string_view seconds, std::string& error);

// `net online` / `net offline`.
bool Net(std::string_view state, std::string& error);
// `key NAME`: a tap of the key, seen by the next frame (the caller runs it).
bool KeyPress(std::string_view name, std::string& error);
// `focus lost|gained`, `pause on|off`: the application notices, between frames.
bool AppNotice(Engine& engine, std::string_view what, std::string_view state, std::string& error);
// `crash`: ends the process at once, committing nothing, as a kill would;
// stdout is flushed first so the answers already given reach the driver.
[[noreturn]] void Crash(int exitStatus);

}  // namespace platform_commands

}  // namespace eng
