#include "engine/core/Log.h"

#include <cstdio>

namespace eng {

void Log::Info(const std::string& line) {
  if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
  pending_.push_back(line);
  history_.push_back(line);
  if (history_.size() > 100000) history_.erase(history_.begin(), history_.begin() + 50000);
}

std::vector<std::string> Log::Drain() {
  std::vector<std::string> out;
  out.swap(pending_);
  return out;
}

}  // namespace eng
