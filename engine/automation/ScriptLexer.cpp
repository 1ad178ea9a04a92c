/*
 * Cuts one line into words in a single pass: each round skips blanks, then reads either a quoted
 * or a bare word, and stops at a comment or at the end of the line.
 */
#include "engine/automation/ScriptLexer.h"

namespace eng {

bool SplitScriptLine(const std::string& line, std::vector<ScriptWord>& out, std::string& error) {
  out.clear();
  size_t i = 0, n = line.size();
  while (i < n) {
    while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= n || line[i] == '#') break;
    ScriptWord w;
    // A quote counts only at the start of a word, so the bare word a"b#c stays whole.
    if (line[i] == '"') {
      w.quoted = true;
      ++i;
      bool closed = false;
      while (i < n) {
        char c = line[i++];
        if (c == '\\' && i < n && (line[i] == '"' || line[i] == '\\')) {
          w.text += line[i++];
        } else if (c == '\\' && i < n && line[i] == 'n') {
          w.text += '\n';
          ++i;
        } else if (c == '"') {
          closed = true;
          break;
        } else {
          // A backslash before any other character is kept, so \t gives two characters.
          w.text += c;
        }
      }
      if (!closed) {
        error = "unterminated quote";
        return false;
      }
    } else {
      while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') w.text += line[i++];
    }
    out.push_back(std::move(w));
  }
  return true;
}

}  // namespace eng
