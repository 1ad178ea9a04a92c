#pragma once
#include <iostream>
#include <sstream>
#include <string>

#include "engine/automation/ScriptDriver.h"

namespace eng::test {

struct ScriptRun {
  int status = 0;
  std::string out, err;
};

// Runs a script through the driver in process, with what it prints to stdout
// and stderr captured.
inline ScriptRun RunCaptured(AutomationHost& host, const std::string& script) {
  std::istringstream in(script);
  std::stringstream out, err;
  auto* oldOut = std::cout.rdbuf(out.rdbuf());
  auto* oldErr = std::cerr.rdbuf(err.rdbuf());
  ScriptDriver driver(host);
  int status = driver.Run(in, false);
  std::cout.rdbuf(oldOut);
  std::cerr.rdbuf(oldErr);
  return {status, out.str(), err.str()};
}

}  // namespace eng::test
