/*
 * Checks the conversion between time stamps and local times, the arithmetic on those times, and
 * the Clock that serves them. Clock is static and outlives each test, so the fixture puts it back
 * on system time afterwards. A fixed clock moves with game time, directly or through ClockSystem
 * as the engine ticks, while the system clock ignores game time but still accepts shifts and new
 * settings.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/ClockSystem.h"

namespace eng {
namespace {

// A stamp that fails to parse marks the test as failed, but the default time is returned so the
// remaining checks still run.
LocalTime At(const char* stamp) {
  auto t = ParseTimeStamp(stamp);
  EXPECT_TRUE(t) << stamp;
  return t.value_or(LocalTime{});
}

TEST(TimeStamp, ValidStampsRoundTrip) {
  for (const char* s : {"2024-02-29 23:59:59", "2000-02-29 00:00:00", "0001-01-01 00:00:00", "9999-12-31 23:59:59",
                        "1969-12-31 23:59:59", "2023-07-04 09:05:03"}) {
    EXPECT_EQ(FormatTimeStamp(At(s)), s);
  }
  EXPECT_EQ(At("2024-03-01 00:00:00") - At("2024-02-29 00:00:00"), std::chrono::hours(24));
  // Fractions are dropped, never rounded up into the next second.
  EXPECT_EQ(FormatTimeStamp(AddSeconds(At("2024-12-31 23:59:59"), 0.999)), "2024-12-31 23:59:59");
  EXPECT_EQ(FormatTimeStamp(MakeLocalTime(2024, 2, 29, 13, 4, 5.5)), "2024-02-29 13:04:05");
}

// The parser must match the whole text: missing parts, outer spaces, signs, other separators and
// full-width digits are refused. Well-formed text is refused too when the date or time cannot
// exist, such as second 60, or 29 February in 1900, which was not a leap year.
TEST(TimeStamp, MalformedOrImpossibleStampsAreRejected) {
  for (const char* s : {"",
                        "2024-01-01",
                        "2024-01-01 00:00",
                        "2024-01-01T00:00:00",
                        " 2024-01-01 00:00:00",
                        "2024-01-01 00:00:00 ",
                        "2024-1-01 00:00:00",
                        "2024/01/01 00:00:00",
                        "+024-01-01 00:00:00",
                        "2024-01-01 0a:00:00",
                        "0000-01-01 00:00:00",
                        "2024-00-10 00:00:00",
                        "2024-13-01 00:00:00",
                        "2024-01-00 00:00:00",
                        "2024-04-31 00:00:00",
                        "2023-02-29 00:00:00",
                        "1900-02-29 00:00:00",
                        "2024-01-01 24:00:00",
                        "2024-01-01 23:60:00",
                        "2024-01-01 23:59:60",
                        "２０２４-01-01 00:00:00"}) {
    EXPECT_FALSE(ParseTimeStamp(s)) << '"' << s << '"';
  }
}

TEST(TimeStamp, DifferencesCountCalendarDaysAndWallSeconds) {
  struct Case {
    const char* from;
    const char* to;
    int days;
    double seconds;
  };
  const Case cases[] = {
      {"2024-05-01 23:59:00", "2024-05-02 00:01:00", 1, 120},          // a new day two minutes later
      {"2024-05-02 00:01:00", "2024-05-02 23:59:00", 0, 86280},        // same day, almost a day later
      {"2024-05-02 00:01:00", "2024-05-01 23:59:00", -1, -120},        // clock set back
      {"2023-12-31 23:59:59", "2024-01-01 00:00:00", 1, 1},            // year boundary
      {"2024-02-28 12:00:00", "2024-03-01 12:00:00", 2, 2 * 86400.0},  // leap day
      {"2023-02-28 12:00:00", "2023-03-01 12:00:00", 1, 86400},
      {"2024-01-01 00:00:00", "2025-01-01 00:00:00", 366, 366 * 86400.0},
      {"2100-02-28 00:00:00", "2100-03-01 00:00:00", 1, 86400},  // not a leap year
      {"2024-03-31 01:59:59", "2024-03-31 03:00:00", 0, 3601},   // a DST night has no missing hour here
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    // Days count the midnights crossed, not spans of 24 hours: 23:59 to 00:01 is 1 day but 120
    // seconds, while 00:01 to 23:59 on one date is 0 days and 86280 seconds.
    EXPECT_EQ(DaysBetween(At(c.from), At(c.to)), c.days);
    EXPECT_DOUBLE_EQ(SecondsBetween(At(c.from), At(c.to)), c.seconds);
  }
}

class ClockTest : public ::testing::Test {
 protected:
  void TearDown() override { Clock::UseSystemClock(); }
};

TEST_F(ClockTest, FixedClockMovesWithGameTimeAddAndSet) {
  ASSERT_TRUE(Clock::StartFixed("2024-01-31 23:59:59"));
  // Half a second is kept although the stamp hides it; the second half then completes 23:59:59 and
  // rolls over into February.
  Clock::AdvanceGameTime(0.5);
  EXPECT_EQ(Clock::NowStamp(), "2024-01-31 23:59:59");
  Clock::AdvanceGameTime(0.5);
  EXPECT_EQ(Clock::NowStamp(), "2024-02-01 00:00:00");
  Clock::Add(-86400);
  EXPECT_EQ(Clock::NowStamp(), "2024-01-31 00:00:00");
  ASSERT_TRUE(Clock::Set("2030-06-15 12:00:00"));
  EXPECT_EQ(Clock::NowStamp(), "2030-06-15 12:00:00");
  Clock::AdvanceGameTime(1.25);
  EXPECT_DOUBLE_EQ(SecondsBetween(At("2030-06-15 12:00:00"), Clock::Now()), 1.25);

  EXPECT_FALSE(Clock::Set("2030-06-31 12:00:00"));
  EXPECT_FALSE(Clock::StartFixed("tomorrow"));
  EXPECT_EQ(Clock::NowStamp(), "2030-06-15 12:00:01");  // bad text leaves the clock alone
}

TEST_F(ClockTest, EngineFramesAdvanceTheFixedClock) {
  ASSERT_TRUE(Clock::StartFixed("2024-12-31 23:59:58"));
  Engine engine;
  engine.EnsureSubsystem<ClockSystem>();
  // 120 frames of 1/60 s make 2 seconds, from 23:59:58 to midnight. Stamps drop fractions, so a
  // total even slightly short would still print 23:59:59.
  for (int i = 0; i < 120; ++i) engine.Tick(1 / 60.f);
  EXPECT_EQ(Clock::NowStamp(), "2025-01-01 00:00:00");
}

TEST_F(ClockTest, SystemClockIsLocalTimeAndCanBeMoved) {
  // Reads the wall time through the C library, so that Clock is compared with a source other than
  // itself.
  auto local = [] {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return At(buf);
  };
  EXPECT_FALSE(Clock::fixed());
  // The two sides are read at different moments and the stamp has whole seconds, hence the margin
  // of 2.
  EXPECT_NEAR(SecondsBetween(local(), Clock::Now()), 0, 2);
  Clock::AdvanceGameTime(1000);  // game time does not move the real clock
  Clock::Add(-3600);
  EXPECT_NEAR(SecondsBetween(local(), Clock::Now()), -3600, 2);
  ASSERT_TRUE(Clock::Set("2001-09-09 01:46:40"));
  EXPECT_NEAR(SecondsBetween(At("2001-09-09 01:46:40"), Clock::Now()), 0, 2);
}

}  // namespace
}  // namespace eng
