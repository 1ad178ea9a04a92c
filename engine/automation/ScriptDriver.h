#pragma once
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "engine/automation/ScriptError.h"
#include "engine/automation/ScriptLexer.h"

namespace eng {

// The largest number a script may give where a coordinate or a duration is
// meant; larger ones are typing slips that would only feed nonsense to the game.
inline constexpr double kMaxScriptNumber = 1e6;
// Game time one wait, hold or frames command may run: an hour.
inline constexpr double kMaxScriptWaitSeconds = 3600;

class Engine;
class GameObject;

// What the driver needs from the running application.
class AutomationHost {
 public:
  virtual ~AutomationHost() = default;
  virtual Engine& engine() = 0;
  // One frame of 1/60 s of game time.
  virtual void RunFrame() = 0;
};

class ScriptDriver;

struct CommandContext {
  ScriptDriver& driver;
  AutomationHost& host;
  const std::vector<ScriptWord>& words;  // words[0] is the command
  Engine& engine() const { return host.engine(); }
  void Print(const std::string& line) const;
  void Frames(long long n) const;
  size_t argc() const { return words.size() - 1; }
  const std::string& Arg(size_t i) const;  // 1-based, like words
  int ArgInt(size_t i) const;
  // A finite number within ±kMaxScriptNumber.
  float ArgFloat(size_t i) const;
  // A finite number from lo to hi; anything else fails the command with a clear message.
  float ArgFloatIn(size_t i, double lo, double hi) const;
  // Fails unless the command has between lo and hi arguments.
  void Expect(size_t lo, size_t hi, const char* usage) const;
};

// Runs automation scripts line by line. Commands live in a registry so each
// layer (UI, audio, stage) adds its own.
class ScriptDriver {
 public:
  using Command = std::function<void(CommandContext&)>;
  static void Register(const std::string& name, Command c);
  static bool Has(const std::string& name) { return Commands().count(name) != 0; }
  // Adds text to `find` lines (e.g. text="...", fill=F) for objects it knows.
  using Describer = std::function<std::string(GameObject*)>;
  static void AddFindDescriber(Describer d);
  // Adds text to `objects` lines (e.g. hp=3/5).
  static void AddObjectDescriber(Describer d);
  static std::string DescribeForFind(GameObject* o);
  static std::string DescribeForObjects(GameObject* o);

  explicit ScriptDriver(AutomationHost& host);
  // Returns the exit status: 0 when the script ran to its end or quit, 1 on a
  // failed command (reported on stderr as "script:LINE: what went wrong").
  int Run(std::istream& in, bool interactive);
  // One line; throws ScriptError. Returns false when the script should stop.
  bool RunLine(const std::string& line);
  void Print(const std::string& line);
  void StopAfterThisLine() { stop_ = true; }

 private:
  static std::map<std::string, Command>& Commands();
  static std::vector<Describer>& FindDescribers();
  static std::vector<Describer>& ObjectDescribers();
  AutomationHost& host_;
  bool stop_ = false;
  bool interactive_ = false;
};

}  // namespace eng
