/*
 * Builds the lobby's number and text forms by plain string work, without using the locale.
 */
#include "game/lobby/LobbyFormat.h"

#include <cmath>
#include <cstdio>

namespace grumo {

std::string FormatMinutesSeconds(int seconds) {
  return std::to_string(seconds / 60) + ":" + std::to_string(seconds % 60);
}

std::string FormatN1(double value) {
  // Rounding before the split lets a carry reach the whole part: 0.96 becomes 10 tenths, hence
  // "1.0".
  double tenths = std::round(std::abs(value) * 10.0);
  long long whole = static_cast<long long>(tenths / 10.0);
  int decimal = static_cast<int>(tenths - static_cast<double>(whole) * 10.0);
  std::string digits = std::to_string(whole);
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  // A value that rounds to zero loses its sign, so -0.04 gives "0.0".
  bool negative = value < 0 && tenths > 0;
  return (negative ? "-" : "") + grouped + "." + std::to_string(decimal);
}

std::string ReplaceLineBreakEscapes(std::string text) {
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
  return text;
}

}  // namespace grumo
