#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace eng {

// The command line as the application sees it.
struct AppOptions {
  bool headless = false;
  std::string saveDir;               // empty: the platform's data folder
  std::string lang;                  // "ko", "en", or empty for the environment's
  std::optional<std::string> clock;  // fixed start of the wall clock
  std::optional<std::uint64_t> seed;
  std::string scene = "Start";
  bool handheld = false;
  std::optional<std::string> script;  // file, or "-" for standard input
};

}  // namespace eng
