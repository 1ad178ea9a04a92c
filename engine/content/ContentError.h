#pragma once
#include <stdexcept>
#include <string>

namespace eng {

// A content file that cannot be used: the message names the file, the JSON
// path inside it and the problem. Thrown inside the loader only; load entry
// points turn it into a logged line and a null result.
class ContentError : public std::runtime_error {
 public:
  ContentError(const std::string& file, const std::string& where, const std::string& problem)
      : std::runtime_error(file + ": " + (where.empty() ? "/" : where) + ": " + problem), file_(file) {}
  const std::string& file() const { return file_; }

 private:
  std::string file_;
};

}  // namespace eng
