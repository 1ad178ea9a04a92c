#pragma once
#include <string>
#include <vector>

namespace eng {

// Plain informational log lines. Written to stderr (unless muted) and kept so
// the automation `log` command can read what was written since it last asked.
class Log {
 public:
  static void Info(const std::string& line);
  static std::vector<std::string> Drain();
  static void SetEcho(bool echo) { echo_ = echo; }
  // Every line written since the start (tests look for lines here).
  static const std::vector<std::string>& History() { return history_; }
  static void ClearHistory() {
    history_.clear();
    pending_.clear();
  }

 private:
  static inline std::vector<std::string> pending_;
  static inline std::vector<std::string> history_;
  static inline bool echo_ = true;
};

}  // namespace eng
