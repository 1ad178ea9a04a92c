#pragma once
#include <string>

namespace grumo {

// Text forms the lobby shows.

// Minutes ":" seconds as plain numbers without leading zeros: 245 -> "4:5".
std::string FormatMinutesSeconds(int seconds);

// One decimal with thousands separators, halves rounded away from zero:
// 42.857 -> "42.9", 1234.5 -> "1,234.5".
std::string FormatN1(double value);

// Turns every two-character sequence backslash-n into a line break.
std::string ReplaceLineBreakEscapes(std::string text);

}  // namespace grumo
