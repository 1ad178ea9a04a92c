/*
 * Turns civil date-times into fixed-width text and back, and does arithmetic on them in whole
 * microseconds. Parsing checks the shape, then the digits, then the ranges, and builds a value
 * only when all three hold.
 */
#include "engine/platform/TimeStamp.h"

#include <fmt/format.h>

#include <cmath>

namespace eng {

using namespace std::chrono;

namespace {

// Reads exactly `n` ASCII digits.
bool Digits(std::string_view s, size_t at, size_t n, int& out) {
  // There is no bounds check here: the caller must already know that s reaches at + n.
  out = 0;
  for (size_t i = at; i < at + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    out = out * 10 + (s[i] - '0');
  }
  return true;
}

}  // namespace

std::string FormatTimeStamp(LocalTime t) {
  // floor rounds towards the past, so a time before 1970 still gets its own date and a time of day
  // that is not negative.
  auto day = floor<days>(t);
  year_month_day ymd{day};
  hh_mm_ss hms{floor<seconds>(t - day)};
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(ymd.year()),
                     static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), hms.hours().count(),
                     hms.minutes().count(), hms.seconds().count());
}

std::optional<LocalTime> ParseTimeStamp(std::string_view s) {
  if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != ' ' || s[13] != ':' || s[16] != ':') return std::nullopt;
  int y, mo, d, h, mi, sec;
  if (!Digits(s, 0, 4, y) || !Digits(s, 5, 2, mo) || !Digits(s, 8, 2, d) || !Digits(s, 11, 2, h) ||
      !Digits(s, 14, 2, mi) || !Digits(s, 17, 2, sec))
    return std::nullopt;
  year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // ok() refuses dates such as 2023-02-29. Year 0 needs its own test because chrono accepts it.
  if (y < 1 || !ymd.ok() || h > 23 || mi > 59 || sec > 59) return std::nullopt;
  return LocalTime{local_days{ymd}} + hours{h} + minutes{mi} + seconds{sec};
}

LocalTime MakeLocalTime(int y, unsigned mo, unsigned d, int h, int mi, double sec) {
  LocalTime t{local_days{year{y} / month{mo} / day{d}}};
  // Seconds go through AddSeconds to keep their fraction: 1.5 adds 1500000 microseconds. Hours and
  // minutes are plain sums, so hour 24 lands on the next day.
  return AddSeconds(t + hours{h} + minutes{mi}, sec);
}

LocalTime AddSeconds(LocalTime t, double s) { return t + microseconds{static_cast<long long>(std::llround(s * 1e6))}; }

double SecondsBetween(LocalTime from, LocalTime to) { return duration<double>(to - from).count(); }

int DaysBetween(LocalTime from, LocalTime to) {
  // Negative when `to` falls on an earlier date.
  return static_cast<int>((floor<days>(to) - floor<days>(from)).count());
}

}  // namespace eng
