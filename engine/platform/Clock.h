#pragma once
#include <string>
#include <string_view>

#include "engine/platform/TimeStamp.h"

namespace eng {

// The local wall clock the game reads. By default the system's local time.
// In fixed mode (--clock) it starts at a given local time and then moves with
// game time, so headless runs see the same clock every time. Either way Add
// and Set move it without touching game time.
class Clock {
 public:
  static LocalTime Now();
  static std::string NowStamp() { return FormatTimeStamp(Now()); }

  // Fixed mode from a "yyyy-MM-dd HH:mm:ss" local time; false (clock unchanged) on bad text.
  static bool StartFixed(std::string_view stamp);
  static void UseSystemClock();
  static bool fixed() { return fixed_; }

  // Game time passed this frame; moves the fixed clock only.
  static void AdvanceGameTime(double seconds);
  // Moves the clock by `seconds` (may be negative).
  static void Add(double seconds);
  // Moves the clock to a local time; false (clock unchanged) on bad text.
  static bool Set(std::string_view stamp);

  // The system's local time, whatever the mode.
  static LocalTime SystemNow();

 private:
  static LocalTime SourceNow();

  static inline bool fixed_ = false;
  static inline LocalTime fixedStart_{};
  static inline double gameSeconds_ = 0;
  static inline std::chrono::microseconds offset_{0};
};

}  // namespace eng
