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
      : std::runtime_error(Visible(file + ": " + (where.empty() ? "/" : where) + ": " + problem)), file_(file) {}
  const std::string& file() const { return file_; }

 private:
  // A NUL inside a name would end what() there, hiding the problem.
  static std::string Visible(std::string text) {
    for (size_t at = text.find('\0'); at != std::string::npos; at = text.find('\0', at + 2)) text.replace(at, 1, "\\0");
    return text;
  }
  std::string file_;
};

}  // namespace eng
