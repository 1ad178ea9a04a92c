/*
 * Carries out the platform's script commands on the preferences, the clock, the online state, the
 * key flags and the engine's notices. Functions that can fail check their text first, and on bad
 * input they fill the error string and return false without changing anything. Preference lines
 * share two helpers that quote where needed, so a stored text and a stored integer with the same
 * digits print differently.
 */
#include "engine/platform/PlatformCommands.h"

#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <type_traits>

#include "engine/core/Engine.h"
#include "engine/core/Value.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SystemInfo.h"

namespace eng {

namespace platform_commands {

namespace {

// Accepts the text only if all of it is a number, so "12x" fails; an integer that does not fit T
// fails too, such as 2147483648 for 32 bits.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  // from_chars does not accept a leading plus, so it is dropped to let "+5" read as 5.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  // Without this test strtod would stop at the start of an empty string, which is also its end,
  // and the text would pass as 0.
  if (text.empty()) return false;
  if constexpr (std::is_floating_point_v<T>) {
    // strtod like the script's other number readers: not every C++ library
    // has from_chars for floating point.
    std::string s(text);
    char* end = nullptr;
    out = static_cast<T>(std::strtod(s.c_str(), &end));
    return end == s.c_str() + s.size();
  } else {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
  }
}

// A missing key gives a bare none, while a stored text "none" comes out quoted.
std::string ValueText(std::string_view key) {
  const Preferences& p = PlayerPrefs::Store();
  if (!p.HasKey(key)) return "none";
  if (p.IsText(key)) return QuoteText(p.GetString(key));
  return std::to_string(p.GetInt(key));
}

// Keys are free text; one that would not read back as one word is quoted.
std::string KeyText(std::string_view key) {
  bool plain = !key.empty();
  // The cast keeps UTF-8 bytes out of the control range: where char is signed they are negative
  // and would compare below the space.
  for (char c : key)
    if (static_cast<unsigned char>(c) <= ' ' || c == '"' || c == '\\' || c == '#' || c == 0x7f) plain = false;
  return plain ? std::string(key) : QuoteText(std::string(key));
}

}  // namespace

std::string PrefGet(std::string_view key) { return "pref " + KeyText(key) + " = " + ValueText(key); }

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

// The form of the value picks the test: quoted matches text only, a bare none means the key is
// absent, a bare integer matches a stored integer, and another bare word matches text. A stored
// text "5" therefore fails against a bare 5.
bool ExpectPref(std::string_view key, std::string_view value, bool quoted, std::string& error) {
  const Preferences& p = PlayerPrefs::Store();
  bool ok;
  std::int32_t n;
  if (quoted) ok = p.IsText(key) && p.GetString(key) == value;
  else if (value == "none") ok = !p.HasKey(key);
  else if (ParseNumber(value, n)) ok = p.HasKey(key) && !p.IsText(key) && p.GetInt(key) == n;
  else ok = p.IsText(key) && p.GetString(key) == value;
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
  // strtod also reads "inf" and "nan". A NaN has to be stopped here, since it compares false with
  // everything and would slip through the range test below.
  if (!ParseNumber(seconds, s) || !std::isfinite(s)) {
    error = "clock add: '" + std::string(seconds) + "' is not a finite number of seconds";
    return false;
  }
  // A century either way: time stamps stay four-digit years the game can read back.
  constexpr double kCentury = 100.0 * 365.25 * 24 * 3600;
  if (std::abs(s) > kCentury) {
    error = "clock add: '" + std::string(seconds) + "' is out of range (at most a century, 3155760000 s, either way)";
    return false;
  }
  Clock::Add(s);
  return true;
}

bool Net(std::string_view state, std::string& error) {
  // Checked first, because the comparison passed to SetOnline would turn a misspelt word into
  // offline.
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
  // The release clears the hold but leaves the press flag, so the frame sees a tap: KeyDown is
  // true and KeyHeld false.
  Input::Press(*key);
  Input::Release(*key);
  return true;
}

bool AppNotice(Engine& engine, std::string_view what, std::string_view state, std::string& error) {
  // Each notice has its own pair of states, so a state from the other pair falls through to the
  // usage error.
  if (what == "focus" && (state == "lost" || state == "gained")) {
    engine.NotifyFocus(state == "gained");
  } else if (what == "pause" && (state == "on" || state == "off")) {
    engine.NotifyPause(state == "on");
  } else {
    error = "usage: focus lost|gained / pause on|off";
    return false;
  }
  return true;
}

// Ends the process through _exit, which runs no destructors or atexit handlers, so nothing is
// closed in an orderly way. It does not flush buffered output either, hence the flushes first,
// which keep what the script has printed so far.
void Crash(int exitStatus) {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  ::_exit(exitStatus);
}

}  // namespace platform_commands
}  // namespace eng
