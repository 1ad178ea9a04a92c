/*
 * Drives the text commands that read and change preferences, the clock, the network state, keys
 * and application notices. Each command takes its arguments as text, and the tests check the line
 * it prints, or its result together with the state it leaves behind. The stores behind the
 * commands are static, so the fixture resets them after each test to keep one from affecting the
 * next.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/platform/PlatformCommands.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SystemInfo.h"

namespace eng {
namespace {

namespace pc = platform_commands;

class PlatformCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::ResetMemoryStore(); }
  void TearDown() override {
    PlayerPrefs::ResetMemoryStore();
    Clock::UseSystemClock();
    SystemInfo::Reset();
    Input::Reset();
  }
  std::string error;
};

TEST_F(PlatformCommandsTest, PrefLinesShowKindsAndEscapes) {
  // PrefSet parses its text as an integer and can fail, whereas PrefSets stores the text as it is;
  // the quotes in the printed line tell the two kinds apart.
  ASSERT_TRUE(pc::PrefSet("gdHeartCount", "-4", error));
  pc::PrefSets("gdDate", "say \"hi\"\\\n");
  EXPECT_EQ(pc::PrefGet("gdHeartCount"), "pref gdHeartCount = -4");
  EXPECT_EQ(pc::PrefGet("gdDate"), R"(pref gdDate = "say \"hi\"\\\n")");
  EXPECT_EQ(pc::PrefGet("gdMissing"), "pref gdMissing = none");
  // The dump is ordered by key, not by time of writing: gdDate was set second but comes first.
  EXPECT_EQ(pc::PrefDump(), (std::vector<std::string>{R"(pref gdDate = "say \"hi\"\\\n")", "pref gdHeartCount = -4"}));
  // Keys that would not read back as one word are quoted, so each key stays one line.
  PlayerPrefs::ResetMemoryStore();
  PlayerPrefs::SetInt("two words", 1);
  PlayerPrefs::SetInt("line\nbreak", 2);
  EXPECT_EQ(pc::PrefDump(), (std::vector<std::string>{R"(pref "line\nbreak" = 2)", R"(pref "two words" = 1)"}));
  // The whole text must be a 32-bit integer: 2147483648 is one above the maximum and "12 " has a
  // trailing space. A refused value must not create the key.
  for (const char* bad : {"", "1.5", "x", "2147483648", "12 "}) {
    EXPECT_FALSE(pc::PrefSet("k", bad, error)) << bad;
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
  }
}

TEST_F(PlatformCommandsTest, ExpectPrefComparesValueAndKind) {
  PlayerPrefs::SetInt("n", 12);
  PlayerPrefs::SetString("s", "12");
  struct Case {
    const char* key;
    const char* value;
    bool quoted;
    bool holds;
  };
  // An unquoted none means that the key is missing, so it holds for "missing" but not for "n".
  // Quoting selects the text kind, which is why the integer 12 does not match a quoted 12.
  const Case cases[] = {
      {"n", "12", false, true},    {"n", "13", false, false},      {"n", "12", true, false},
      {"s", "12", true, true},     {"s", "12", false, false},      {"missing", "none", false, true},
      {"n", "none", false, false}, {"missing", "0", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pc::ExpectPref(c.key, c.value, c.quoted, error), c.holds) << c.key << " " << c.value;
  }
  pc::ExpectPref("n", "13", false, error);
  EXPECT_EQ(error, "expected pref n = 13, found 12");
}

TEST_F(PlatformCommandsTest, ClockNetAndKey) {
  ASSERT_TRUE(Clock::StartFixed("2024-05-01 10:00:00"));
  // 90.5 seconds before 10:00:00 is 09:58:29.5, and the line drops the half second.
  ASSERT_TRUE(pc::ClockAdd("-90.5", error));
  EXPECT_EQ(pc::ClockLine(), "clock 2024-05-01 09:58:29");
  ASSERT_TRUE(pc::ClockSet("2024-05-02 00:00:00", error));
  EXPECT_EQ(pc::ClockLine(), "clock 2024-05-02 00:00:00");
  EXPECT_FALSE(pc::ClockSet("2024-05-02", error));
  // Being readable as a number is not enough: infinities, NaN and shifts as large as -4e9 seconds
  // are refused as well, and the clock must stay where it was.
  for (const char* bad : {"soon", "inf", "-inf", "nan", "1e300", "-4e9"}) {
    EXPECT_FALSE(pc::ClockAdd(bad, error)) << bad;
    EXPECT_EQ(pc::ClockLine(), "clock 2024-05-02 00:00:00") << bad;
  }

  ASSERT_TRUE(pc::Net("offline", error));
  EXPECT_FALSE(SystemInfo::online());
  EXPECT_FALSE(pc::Net("maybe", error));

  // The command presses and releases in one go, so the press is still waiting to be seen while the
  // key is no longer held.
  ASSERT_TRUE(pc::KeyPress("back", error));
  EXPECT_TRUE(Input::KeyDown(Key::Back));
  EXPECT_FALSE(Input::KeyHeld(Key::Back));
  EXPECT_FALSE(pc::KeyPress("home", error));
}

TEST_F(PlatformCommandsTest, NoticesReachTheEngineSubsystems) {
  // Notes each notice in order of arrival, so the final comparison shows both the mapping of words
  // to flags and the sequence.
  struct Recorder : Subsystem {
    explicit Recorder(Engine&) {}
    std::vector<std::string> seen;
    void OnPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
    void OnFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
  };
  Engine engine;
  auto& r = engine.EnsureSubsystem<Recorder>();
  EXPECT_TRUE(pc::AppNotice(engine, "focus", "lost", error));
  EXPECT_TRUE(pc::AppNotice(engine, "pause", "on", error));
  EXPECT_TRUE(pc::AppNotice(engine, "pause", "off", error));
  EXPECT_TRUE(pc::AppNotice(engine, "focus", "gained", error));
  // "lost" is a word for focus, not for pause; the command fails and adds no fifth entry to the
  // record.
  EXPECT_FALSE(pc::AppNotice(engine, "pause", "lost", error));
  EXPECT_EQ(r.seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

}  // namespace
}  // namespace eng
