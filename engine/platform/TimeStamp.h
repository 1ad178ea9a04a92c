#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// A local wall-clock date and time as a civil value: no time zone is attached,
// so a stamp written and parsed back is the same instant, and arithmetic never
// meets daylight-saving jumps.
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

// "yyyy-MM-dd HH:mm:ss" (fractions of a second are dropped).
std::string FormatTimeStamp(LocalTime t);
// Strict: exactly "yyyy-MM-dd HH:mm:ss", a real calendar date, year 0001..9999,
// 00..23 hours, 00..59 minutes and seconds.
std::optional<LocalTime> ParseTimeStamp(std::string_view text);

LocalTime MakeLocalTime(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, double second = 0);
LocalTime AddSeconds(LocalTime t, double seconds);
// to − from, with fractions.
double SecondsBetween(LocalTime from, LocalTime to);
// Calendar days from from's date to to's date (23:59 → 00:01 the next day is 1).
int DaysBetween(LocalTime from, LocalTime to);

}  // namespace eng
