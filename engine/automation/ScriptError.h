#pragma once
#include <stdexcept>
#include <string>

namespace eng {

// A script command that cannot be carried out; the driver reports it as
// "script:LINE: message" and ends the run with status 1.
struct ScriptError : std::runtime_error {
  explicit ScriptError(const std::string& m) : std::runtime_error(m) {}
};

}  // namespace eng
