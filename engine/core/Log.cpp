#include "engine/core/Log.h"

#include <cstdio>

namespace eng {

void Log::Info(const std::string& text) {
  // One message is one line of output, whatever it quotes (a key or a file name with a line break).
  std::string line = text;
  for (size_t at = 0; (at = line.find_first_of("\r\n", at)) != std::string::npos;)
    line.replace(at, 1, line[at] == '\n' ? "\\n" : "\\r");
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
