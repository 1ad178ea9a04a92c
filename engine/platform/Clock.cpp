/*
 * Computes the clock as a source time plus an offset, where the source is the system's local time
 * or, in fixed mode, the start stamp plus the game seconds so far. Both calls that choose the mode
 * also clear the offset.
 */
#include "engine/platform/Clock.h"

#include <ctime>

namespace eng {

using namespace std::chrono;

LocalTime Clock::SystemNow() {
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  // The calendar fields hold whole seconds only, so the rest is added back at the end.
  auto fraction = duration_cast<microseconds>(now - system_clock::from_time_t(t));
  std::tm tm{};
  localtime_r(&t, &tm);
  return MakeLocalTime(tm.tm_year + 1900, static_cast<unsigned>(tm.tm_mon + 1), static_cast<unsigned>(tm.tm_mday),
                       tm.tm_hour, tm.tm_min, tm.tm_sec) +
         fraction;
}

LocalTime Clock::SourceNow() { return fixed_ ? AddSeconds(fixedStart_, gameSeconds_) : SystemNow(); }

LocalTime Clock::Now() { return SourceNow() + offset_; }

bool Clock::StartFixed(std::string_view stamp) {
  auto t = ParseTimeStamp(stamp);
  if (!t) return false;
  fixed_ = true;
  fixedStart_ = *t;
  gameSeconds_ = 0;
  offset_ = {};
  return true;
}

void Clock::UseSystemClock() {
  fixed_ = false;
  gameSeconds_ = 0;
  offset_ = {};
}

void Clock::AdvanceGameTime(double seconds) {
  if (fixed_) gameSeconds_ += seconds;
}

void Clock::Add(double seconds) { offset_ = AddSeconds(LocalTime{offset_}, seconds).time_since_epoch(); }

bool Clock::Set(std::string_view stamp) {
  auto t = ParseTimeStamp(stamp);
  if (!t) return false;
  // Measured from the source, so it replaces earlier shifts: with the source at 10:00, setting
  // 12:00 stores two hours.
  offset_ = *t - SourceNow();
  return true;
}

}  // namespace eng
