#pragma once
#include <string>
#include <vector>

namespace eng {

struct ScriptWord {
  std::string text;
  bool quoted = false;
};

// Splits one script line into words: blanks separate words, "double quotes"
// hold blanks (with \" and \\ inside), and # at the start of a word begins a
// comment. Returns false (with a reason) for an unterminated quote.
bool SplitScriptLine(const std::string& line, std::vector<ScriptWord>& out, std::string& error);

}  // namespace eng
