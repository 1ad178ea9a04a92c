/*
 * Checks the lobby's number formats, then the time manager's heart countdown and its wait for the
 * tool box. StartLobby comes first in each timer test, except where saved values must already be
 * there for start-up to read. After that a test either lets seconds pass, which runs the timer's
 * own routine, or calls a refresh. The two do not do the same work: the routine can offer the box,
 * but the refresh is needed to take its button away.
 */
#include "game/lobby/LobbyFormat.h"
#include "tests/game/lobby/LobbyTestSupport.h"

namespace grumo::test {
namespace {

TEST(LobbyFormatTest, MinutesAndSecondsHaveNoLeadingZeros) {
  // 245 seconds are 4 minutes and 5 seconds, written "4:5", because neither part is padded.
  const std::pair<int, const char*> cases[] = {{245, "4:5"}, {60, "1:0"}, {65, "1:5"},
                                               {9, "0:9"},   {0, "0:0"},  {600, "10:0"}};
  for (auto [s, want] : cases) EXPECT_EQ(FormatMinutesSeconds(s), want) << s;
}

TEST(LobbyFormatTest, N1HasOneDecimalAndGroupSeparators) {
  // 300 / 7 is 42.857 and rounds to 42.9. The value 0.25 is an exact half in binary and must give
  // 0.3, so halves round away from zero; formatting that rounds halves to even would give 0.2.
  const std::pair<double, const char*> cases[] = {{300.0 / 7, "42.9"},  {0, "0.0"},       {100, "100.0"},
                                                  {12.5, "12.5"},       {0.25, "0.3"},    {1234.56, "1,234.6"},
                                                  {1e6, "1,000,000.0"}, {-42.86, "-42.9"}};
  for (auto [v, want] : cases) EXPECT_EQ(FormatN1(v), want) << v;
}

TEST(LobbyFormatTest, BackslashNBecomesALineBreak) {
  EXPECT_EQ(ReplaceLineBreakEscapes("a\\nb\\n\\nc"), "a\nb\n\nc");
  // A backslash before any other letter, or at the very end of the text, stays as it is.
  EXPECT_EQ(ReplaceLineBreakEscapes("no\\break \\"), "no\\break \\");
}

class TimeManagerTest : public LobbyFixture {};

TEST_F(TimeManagerTest, FullHeartsReadMaxAndTheCountdownStands) {
  StartLobby();
  EXPECT_EQ(heartText->text(), "5 / 5");
  EXPECT_EQ(heartTimeText->text(), "MAX");
  // The value behind "MAX" is not fixed here; what matters is that three seconds leave it
  // unchanged.
  int before = timer->remainHeartTime;
  Seconds(3);
  EXPECT_EQ(timer->remainHeartTime, before);
  EXPECT_EQ(heartTimeText->text(), "MAX");
}

TEST_F(TimeManagerTest, SpendingFromAFullStockStartsAFullPeriodAndTicksEverySecond) {
  StartLobby();
  data->HeartUse(1);
  timer->HeartInfoRefresh();
  EXPECT_EQ(heartText->text(), "4 / 5");
  EXPECT_EQ(timer->remainHeartTime, 600);
  Seconds(1);
  EXPECT_EQ(heartTimeText->text(), "9:59");
  // 1 + 55 seconds have gone, and 600 - 56 = 544 seconds are 9 minutes and 4 seconds, hence "9:4".
  Seconds(55);
  EXPECT_EQ(heartTimeText->text(), "9:4");
}

TEST_F(TimeManagerTest, TheCountdownReachingZeroAddsAHeartWithoutSaving) {
  Set("gdHeartCount", 3);
  // 597 seconds of the 600-second period have already passed, which leaves 3 and the label "0:3".
  // The values are written before StartLobby, so that start-up reads them.
  Set("gdHeartPassTime", 597);
  PlayerPrefs::SetString("gdHeartNowTime", "2026-03-10 12:00:00");
  StartLobby();
  EXPECT_EQ(heartText->text(), "3 / 5");
  EXPECT_EQ(heartTimeText->text(), "0:3");
  Seconds(3);
  EXPECT_EQ(timer->currentHeart, 4);
  EXPECT_EQ(heartText->text(), "4 / 5");
  // Four hearts are still below the maximum, so a new period of 600 seconds begins at once.
  EXPECT_EQ(heartTimeText->text(), "10:0");
  EXPECT_EQ(I("gdHeartCount"), 3) << "the routine writes nothing";
}

TEST_F(TimeManagerTest, TheToolBoxCountReadsTodayAndRefillsAfterMidnight) {
  StartLobby();
  // The argument is the number of boxes used, not the new count: 3 - 1 leaves "2 / 3".
  data->SaveToolBoxCount(1);
  timer->ToolBoxInfoRefresh();
  EXPECT_EQ(boxCountText->text(), "Today 2 / 3");
  // Five seconds into the next day. Nothing is saved by the test in between, so the change of day
  // alone brings the count back to 3.
  Clock::Set("2026-03-11 00:00:05");
  timer->ToolBoxInfoRefresh();
  EXPECT_EQ(boxCountText->text(), "Today 3 / 3");
}

struct BoxCase {
  int wait, boxes;
  bool video, usable;
};

TEST_F(TimeManagerTest, TheBoxIsOfferedOnlyWithNoWaitBoxesLeftAndAVideoReady) {
  StartLobby();
  // The first and last rows meet all three conditions. Each of the others breaks exactly one: no
  // video, a wait of 5 seconds, or no boxes left.
  const BoxCase cases[] = {
      {0, 2, true, true}, {0, 2, false, false}, {5, 2, true, false}, {0, 0, true, false}, {0, 1, true, true}};
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.wait) + " " + std::to_string(c.boxes) + " " + std::to_string(c.video));
    timer->remainToolBoxOpenTime = c.wait;
    Set("gdToolBoxCount", c.boxes);
    ads->rewardAdLoaded = c.video;
    timer->ToolBoxInfoRefresh();
    EXPECT_EQ(boxButton->activeSelf(), c.usable);
    EXPECT_EQ(boxButtonGray->activeSelf(), !c.usable);
    EXPECT_EQ(subBoxButton->activeSelf(), c.usable);
    EXPECT_EQ(subBoxButtonGray->activeSelf(), !c.usable);
    EXPECT_EQ(timer->noticeToolBox, c.usable);
  }
}

TEST_F(TimeManagerTest, TheRoutineOffersTheBoxWithinASecondButOnlyTheRefreshTakesItAway) {
  StartLobby();
  timer->remainToolBoxOpenTime = 2;
  Set("gdToolBoxCount", 2);
  timer->ToolBoxInfoRefresh();
  EXPECT_FALSE(boxButton->activeSelf());
  // The video becomes ready after the refresh, so it must be the routine that switches the button
  // on. The wait goes from 2 to 1 in the first second, which is still too early, and reaches 0 in
  // the second.
  ads->rewardAdLoaded = true;
  Seconds(1);
  EXPECT_EQ(boxTimeText->text(), "0:1");
  EXPECT_FALSE(boxButton->activeSelf());
  Seconds(1);
  EXPECT_EQ(boxTimeText->text(), "0:0");
  EXPECT_TRUE(boxButton->activeSelf());
  EXPECT_TRUE(subBoxButton->activeSelf());
  EXPECT_FALSE(subBoxButtonGray->activeSelf());
  EXPECT_TRUE(timer->noticeToolBox);
  ads->rewardAdLoaded = false;
  Seconds(1);
  EXPECT_FALSE(timer->noticeToolBox);
  EXPECT_TRUE(boxButton->activeSelf()) << "the routine leaves the button";
  timer->ToolBoxInfoRefresh();
  EXPECT_FALSE(boxButton->activeSelf());
}

TEST_F(TimeManagerTest, WithoutAnAdsManagerTheBoxStaysGrey) {
  StartLobby();
  timer->_adsManager.reset();
  // With the wait at 0, the countdown cannot be what keeps the box grey. Both the refresh and two
  // seconds of the routine must cope with the empty handle.
  timer->remainToolBoxOpenTime = 0;
  timer->ToolBoxInfoRefresh();
  Seconds(2);
  EXPECT_FALSE(boxButton->activeSelf());
  EXPECT_TRUE(boxButtonGray->activeSelf());
}

TEST_F(TimeManagerTest, StartUpAndEveryFocusChangeReReadTheStoreAndAskForNotices) {
  StartLobby();
  // Counts every NoticeCheck the probe on the cook window has received so far, so the expected
  // numbers add up through the test.
  auto noticeChecks = [&] {
    auto& r = Window("_cookWindow")->GetComponent<MessageProbe>()->received;
    return std::count(r.begin(), r.end(), "NoticeCheck");
  };
  EXPECT_EQ(noticeChecks(), 1) << "once at start-up";
  Set("gdHeartCount", 2);
  PlayerPrefs::SetString("gdHeartNowTime", "2026-03-10 12:00:00");
  Set("gdToolBoxOpenRestTime", 90);
  PlayerPrefs::SetString("gdToolBoxOpenNowTime", "2026-03-10 12:00:00");
  // Losing the focus re-reads the store just as gaining it does, and each sends one more notice
  // check.
  engine->NotifyFocus(false);
  EXPECT_EQ(timer->currentHeart, 2);
  EXPECT_EQ(timer->remainToolBoxOpenTime, 90);
  EXPECT_EQ(noticeChecks(), 2);
  engine->NotifyFocus(true);
  EXPECT_EQ(noticeChecks(), 3);
  // Pause only stamps the box wait.
  Clock::Add(30);
  // The store held 90 seconds and the clock moved on by 30, so 60 are written back. The timer's
  // own value stays at 90, because a pause does not re-read the store.
  engine->NotifyPause(true);
  EXPECT_EQ(I("gdToolBoxOpenRestTime"), 60);
  EXPECT_EQ(timer->remainToolBoxOpenTime, 90);
  EXPECT_EQ(noticeChecks(), 3);
}

}  // namespace
}  // namespace grumo::test
