/*
 * Turns script text into command calls. Run reads lines and hands each to RunLine, which splits it
 * into words, looks up the first in the registry and calls that command with a CommandContext. The
 * context's methods check arguments, print, and advance the game through the host. Bad input at
 * any of these steps throws ScriptError, which Run catches to end the script with status 1. The
 * registry and the describer lists are static, so all drivers share them.
 */
#include "engine/automation/ScriptDriver.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "engine/core/Engine.h"
#include "engine/core/Value.h"

namespace eng {

void CommandContext::Print(const std::string& line) const { driver.Print(line); }

// Returns once the frames have run, so the next script line sees the game after them. Zero or a
// negative count runs none.
void CommandContext::Frames(long long n) const {
  for (long long i = 0; i < n; ++i) host.RunFrame();
}

const std::string& CommandContext::Arg(size_t i) const {
  if (i >= words.size()) throw ScriptError("'" + words[0].text + "' needs more arguments");
  return words[i].text;
}

int CommandContext::ArgInt(size_t i) const {
  const std::string& s = Arg(i);
  int v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole word must be used up: "12x" fails at the x, "+5" at the plus sign, and a number too
  // large for an int is refused too.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size())
    throw ScriptError("expected a whole number, got '" + s + "'");
  return v;
}

float CommandContext::ArgFloat(size_t i) const { return ArgFloatIn(i, -kMaxScriptNumber, kMaxScriptNumber); }

float CommandContext::ArgFloatIn(size_t i, double lo, double hi) const {
  const std::string& s = Arg(i);
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  // An empty word needs its own test, since strtod stops at its start, which is also its end.
  if (s.empty() || end != s.c_str() + s.size()) throw ScriptError("expected a number, got '" + s + "'");
  // inf, nan and numbers past what the game can mean would reach the physics and the clock as nonsense.
  if (!std::isfinite(v)) throw ScriptError("expected a finite number, got '" + s + "'");
  // NaN compares false with both bounds and would slip through here, so the finite check has to
  // come first.
  if (v < lo || v > hi)
    throw ScriptError(fmt::format("'{}' is out of range (from {} to {})", s, FormatFloat(static_cast<float>(lo)),
                                  FormatFloat(static_cast<float>(hi))));
  return static_cast<float>(v);
}

// Both bounds are inclusive; equal bounds demand an exact count.
void CommandContext::Expect(size_t lo, size_t hi, const char* usage) const {
  if (argc() < lo || argc() > hi) throw ScriptError(std::string("usage: ") + usage);
}

// Created on first use, so commands can be registered during static initialisation, whatever order
// the source files are initialised in.
std::map<std::string, ScriptDriver::Command>& ScriptDriver::Commands() {
  static std::map<std::string, Command> m;
  return m;
}
std::vector<ScriptDriver::Describer>& ScriptDriver::FindDescribers() {
  static std::vector<Describer> v;
  return v;
}
std::vector<ScriptDriver::Describer>& ScriptDriver::ObjectDescribers() {
  static std::vector<Describer> v;
  return v;
}

// A second registration under the same name replaces the first.
void ScriptDriver::Register(const std::string& name, Command c) { Commands()[name] = std::move(c); }
void ScriptDriver::AddFindDescriber(Describer d) { FindDescribers().push_back(std::move(d)); }
void ScriptDriver::AddObjectDescriber(Describer d) { ObjectDescribers().push_back(std::move(d)); }

std::string ScriptDriver::DescribeForFind(GameObject* o) {
  std::string s;
  // The texts are joined in order of registration with nothing between them.
  for (auto& d : FindDescribers()) s += d(o);
  return s;
}
std::string ScriptDriver::DescribeForObjects(GameObject* o) {
  std::string s;
  for (auto& d : ObjectDescribers()) s += d(o);
  return s;
}

ScriptDriver::ScriptDriver(AutomationHost& host) : host_(host) {}

void ScriptDriver::Print(const std::string& line) {
  std::cout << line << '\n';
  if (interactive_) std::cout.flush();
}

// A blank line does nothing and lets the script go on. A command may call this again, as expect
// does; the stop flag belongs to the driver, so a stop set in the inner call also ends the outer
// one.
bool ScriptDriver::RunLine(const std::string& line) {
  std::vector<ScriptWord> words;
  std::string err;
  if (!SplitScriptLine(line, words, err)) throw ScriptError(err);
  if (words.empty()) return true;
  auto it = Commands().find(words[0].text);
  if (it == Commands().end()) throw ScriptError("unknown command '" + words[0].text + "'");
  // Refers to the local word list, so a command must not keep the context after it returns.
  CommandContext ctx{*this, host_, words};
  it->second(ctx);
  return !stop_;
}

int ScriptDriver::Run(std::istream& in, bool interactive) {
  interactive_ = interactive;
  std::string line;
  long long lineNo = 0;
  while (std::getline(in, line)) {
    // Blank lines count too, so the number in an error matches the script.
    ++lineNo;
    try {
      if (!RunLine(line)) break;
      // The game itself asked to quit (its quit button): the script ends there.
      if (host_.engine().quitRequested()) break;
    } catch (const ScriptError& e) {
      // Flushed first, so that output printed before the failure appears ahead of the error
      // message.
      std::cout.flush();
      std::cerr << "script:" << lineNo << ": " << e.what() << std::endl;
      return 1;
    }
    if (interactive) std::cout.flush();
  }
  std::cout.flush();
  return 0;
}

}  // namespace eng
