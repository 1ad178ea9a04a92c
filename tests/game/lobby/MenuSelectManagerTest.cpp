/*
 * Tests the lobby controller on the lobby built in code: opening and closing windows, sounds, the
 * back key, the level display, scroll lists and the saved state. Each test starts after the first
 * frame with an empty list of open windows. Most act through OpenWindow, CloseWindow or the escape
 * component and then read openWindowName, the recorded sounds, the triggers and the probes. Saved
 * values are written before the call that reads them, and reading the sounds empties their record.
 */
#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/lobby/CEscapeKey.h"
#include "tests/game/lobby/LobbyTestSupport.h"

namespace grumo::test {
namespace {

using Names = std::vector<std::string>;

class MenuSelectManagerTest : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    StartLobby();
    // Added after the first frame, on the controller's own object. Most tests call it directly,
    // and one drives it through key input.
    escape = menu->gameObject()->AddComponent<CEscapeKey>();
  }
  // Returns a copy of the record. The field must name an object that carries a probe, as all those
  // built from the window table do.
  Names Received(const std::string& field) { return Window(field)->GetComponent<MessageProbe>()->received; }
  CEscapeKey* escape = nullptr;
};

struct OpenCase {
  const char* name;
  const char* window;  // the field of the window it shows
  bool stacked;
  const char* sound;    // "" for none
  const char* trigger;  // "" when the window is only activated
  Names messages;       // sent to the window, in order
};

TEST_F(MenuSelectManagerTest, EachWindowNameOpensItsWindowWithItsSoundTriggerAndMessages) {
  const OpenCase cases[] = {
      {"trip", "_tripWindow", true, "buttonSound1", "Open", {"TripInfoRefresh"}},
      {"cook", "_cookWindow", true, "buttonSound1", "Open", {"RefreshSilhouetteSub", "RefreshCookInfo"}},
      {"tool", "_toolWindow", true, "buttonSound1", "Open", {"RefreshToolInfo"}},
      {"story", "_storyWindow", true, "buttonSound1", "Open", {"RefreshStoryInfo"}},
      {"cookResult", "_cookResultWindow", true, "", "Open", {}},
      {"toolResult", "_toolResultWindow", true, "successSound", "Open", {"RefreshToolUpgradeInfo"}},
      {"levelUp", "_levelUpWindow", true, "successSound", "Open", {}},
      {"cookDesc", "_cookDescWindow", true, "buttonSound1", "Open", {}},
      {"toolDesc", "_toolDescWindow", true, "buttonSound1", "Open", {"RefreshToolDesc"}},
      {"storyDesc", "_storyDescWindow", true, "buttonSound1", "Open", {}},
      {"endingCaution", "_endingCautionWindow", true, "buttonSound1", "Open", {}},
      {"option", "_outgameOptionWindow", true, "buttonSound1", "Open", {}},
      {"adsReward", "_adsRewardWindow", false, "buttonSound1", "Open", {"RefreshAdsReward"}},
      {"appQuit", "_appQuitWindow", false, "failSound", "", {}},
      {"offlineCaution", "_offlineCautionWindow", false, "buttonSound1", "", {}},
      {"credit", "_creditWindow", false, "buttonSound1", "", {}},
      {"cookNotice", "_cookNotice", false, "", "", {}},
      {"toolNotice", "_toolNotice", false, "", "", {}},
      {"storyNotice", "_storyNotice", false, "", "", {}},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Nothing is closed between the cases, so the list is put back by hand. The "before" entry
    // shows whether the name was appended.
    menu->openWindowName = {"before"};
    GameObject* w = Window(c.window);
    // Removes whatever arrived earlier, so the comparison below covers this opening alone.
    w->GetComponent<MessageProbe>()->received.clear();
    menu->OpenWindow(c.name);
    EXPECT_TRUE(w->activeSelf());
    Names list = c.stacked ? Names{"before", c.name} : Names{"before"};
    Names sounds = *c.sound ? Names{c.sound} : Names{};
    EXPECT_EQ(menu->openWindowName, list);
    EXPECT_EQ(Sounds(), sounds);
    if (*c.trigger) {
      EXPECT_TRUE(Triggered(w, c.trigger));
    }
    EXPECT_EQ(w->GetComponent<MessageProbe>()->received, c.messages);
  }
  // The story window also redraws its puzzle board.
  EXPECT_EQ(Received("_puzzleSet"), Names{"RefreshPuzzleSet"});
}

TEST_F(MenuSelectManagerTest, UnknownNamesOpenNothingAndCloseWithOnlyTheSound) {
  menu->OpenWindow("Trip");  // names match exactly
  menu->OpenWindow("nothing");
  EXPECT_TRUE(menu->openWindowName.empty());
  // This also empties the record, so the sound checked after closing belongs to CloseWindow.
  EXPECT_TRUE(Sounds().empty());
  EXPECT_FALSE(Triggered(Window("_tripWindow"), "Open"));
  menu->CloseWindow("nothing");
  // The closing sound does not depend on finding a window.
  EXPECT_EQ(Sounds(), Names{"buttonSound2"});
}

TEST_F(MenuSelectManagerTest, SoundsPlayOnlyWhenTheSwitchIsExactlyOne) {
  // A check for nonzero would let 2 and -1 through, and a check for positive would let 2 through;
  // neither may play a sound.
  for (int sw : {0, 2, -1}) {
    menu->soundOnOff = sw;
    menu->OpenWindow("trip");
    menu->CloseWindow("trip");
    menu->AchievementShow();
    EXPECT_TRUE(Sounds().empty()) << sw;
  }
  menu->soundOnOff = 1;
  menu->ButtonSound1();
  menu->ButtonSound2();
  EXPECT_EQ(Sounds(), (Names{"buttonSound1", "buttonSound2"}));
}

TEST_F(MenuSelectManagerTest, ClosingRemovesTheFirstOccurrenceAndMainWindowsAskForNotices) {
  menu->OpenWindow("tool");
  menu->OpenWindow("toolDesc");
  // Opening a window that is already open adds a second entry.
  menu->OpenWindow("tool");
  EXPECT_EQ(menu->openWindowName, (Names{"tool", "toolDesc", "tool"}));
  // After this, the NoticeCheck found on the cook window can only come from closing the tool
  // window.
  Window("_cookWindow")->GetComponent<MessageProbe>()->received.clear();
  // Takes out the entry at the front, although the last one has the same name.
  menu->CloseWindow("tool");
  EXPECT_EQ(menu->openWindowName, (Names{"toolDesc", "tool"}));
  // The trigger fires even though "tool" is still listed once.
  EXPECT_TRUE(Triggered(Window("_toolWindow"), "Close"));
  for (const char* w : {"_cookWindow", "_toolWindow", "_storyWindow"})
    EXPECT_EQ(Window(w)->GetComponent<MessageProbe>()->received.back(), "NoticeCheck") << w;
  menu->CloseWindow("toolDesc");
  EXPECT_EQ(menu->openWindowName, (Names{"tool"}));
  EXPECT_TRUE(Triggered(Window("_toolDescWindow"), "Close"));

  // Unlisted windows: the quit question and the offline notice are hidden at once.
  menu->OpenWindow("appQuit");
  menu->CloseWindow("appQuit");
  EXPECT_FALSE(Window("_appQuitWindow")->activeSelf());
  menu->OpenWindow("adsReward");
  // The ad reward is not listed either, but it closes through its trigger, and the list stays
  // {"tool"}.
  menu->CloseWindow("adsReward");
  EXPECT_TRUE(Triggered(Window("_adsRewardWindow"), "Close"));
  EXPECT_EQ(menu->openWindowName, (Names{"tool"}));
}

TEST_F(MenuSelectManagerTest, OpeningAMainWindowOrTheOptionsClosesTheBadges) {
  // These are the five windows set up with _closeNoticesOnOpen. The triggers are reset before each
  // opening, since one left over from the previous name would satisfy the check.
  for (const char* name : {"trip", "cook", "tool", "story", "option"}) {
    for (const char* badge : {"_cookNotice", "_toolNotice", "_storyNotice"})
      Window(badge)->GetComponent<Animator>()->ResetTrigger("CloseNotice");
    menu->OpenWindow(name);
    for (const char* badge : {"_cookNotice", "_toolNotice", "_storyNotice"})
      EXPECT_TRUE(Triggered(Window(badge), "CloseNotice")) << name << " " << badge;
  }
}

// --- back key ------------------------------------------------------------------------

TEST_F(MenuSelectManagerTest, BackKeyUnwindsTheStackThenAsksToQuit) {
  menu->OpenWindow("tool");
  menu->OpenWindow("toolDesc");
  escape->EscapeKeyTouch();
  EXPECT_EQ(menu->openWindowName, (Names{"tool"}));
  EXPECT_TRUE(Triggered(Window("_toolDescWindow"), "Close"));
  escape->EscapeKeyTouch();
  EXPECT_TRUE(menu->openWindowName.empty());
  // The press that empties the list does not raise the quit question; that takes one more.
  EXPECT_FALSE(Window("_appQuitWindow")->activeSelf());
  escape->EscapeKeyTouch();
  EXPECT_TRUE(Window("_appQuitWindow")->activeSelf());
  // With only the quit question up, the key asks again and it stays.
  escape->EscapeKeyTouch();
  EXPECT_TRUE(Window("_appQuitWindow")->activeSelf());
  EXPECT_TRUE(menu->openWindowName.empty());
}

// The list holds {"trip", "trip"}, and each press removes one entry.
TEST_F(MenuSelectManagerTest, AWindowOpenedTwiceNeedsTwoBackPresses) {
  menu->OpenWindow("trip");
  menu->OpenWindow("trip");
  escape->EscapeKeyTouch();
  EXPECT_EQ(menu->openWindowName, Names{"trip"});
  escape->EscapeKeyTouch();
  EXPECT_TRUE(menu->openWindowName.empty());
}

TEST_F(MenuSelectManagerTest, BackKeyPassesOverTheAdRewardToTheWindowBeneath) {
  menu->OpenWindow("tool");
  // Not stacked, so the list holds only "tool" and the key has no entry for the ad reward.
  menu->OpenWindow("adsReward");
  escape->EscapeKeyTouch();
  EXPECT_TRUE(menu->openWindowName.empty());
  EXPECT_TRUE(Triggered(Window("_toolWindow"), "Close"));
  EXPECT_FALSE(Triggered(Window("_adsRewardWindow"), "Close"));
}

TEST_F(MenuSelectManagerTest, BackKeyActsOnlyOnHandheldsAndNoFasterThanItsWait) {
  // At 60 frames a second this wait is 18 frames, which the frame counts below rely on.
  escape->waitingTime = 0.3f;
  menu->OpenWindow("trip");
  menu->OpenWindow("cook");
  menu->OpenWindow("tool");
  // Longer than the wait, so the first accepted press need not wait.
  Seconds(1);
  // The key stays down until Input::Reset, including across the change of platform.
  Input::Press(Key::Back);
  Frame(3);
  EXPECT_EQ(menu->openWindowName.size(), 3u) << "a desktop ignores the key";

  SystemInfo::SetPlatform(RuntimePlatform::Handheld);
  Frame();  // the first press after a pause acts at once
  EXPECT_EQ(menu->openWindowName, (Names{"trip", "cook"}));
  // Ten frames are about 0.17 seconds, short of the 0.3 wait.
  Frame(10);  // held: nothing more until the wait has run
  EXPECT_EQ(menu->openWindowName.size(), 2u);
  // Adds 18 frames, which makes 28 since the first action, or about 0.47 seconds. That is past one
  // wait but short of two, so exactly one more window closes.
  Seconds(0.3f);
  EXPECT_EQ(menu->openWindowName, Names{"trip"});
  Input::Reset();
  // With the key released, a pause longer than several waits closes nothing.
  Seconds(1);
  EXPECT_EQ(menu->openWindowName, Names{"trip"});
}

// --- level -------------------------------------------------------------------------

struct LevelCase {
  int level, exp;
  const char* text;
  // The share of the needed experience: level 3 needs 50, so 49 gives 0.98. At the top level it is
  // 1 whatever the experience.
  float fill;
};

TEST_F(MenuSelectManagerTest, RefreshLevelShowsTheExperienceOfTheLevelOrMaxLevel) {
  // levelRequireExp = {20, 35, 50, 70}: level 5 is the top.
  const LevelCase cases[] = {
      {1, 0, "0 / 20", 0.f},   {1, 5, "5 / 20", 0.25f},  {3, 49, "49 / 50", 0.98f},
      {4, 70, "70 / 70", 1.f}, {5, 0, "Max Level", 1.f}, {5, 999, "Max Level", 1.f},
  };
  for (const LevelCase& c : cases) {
    Set("gdPlayerLevel", c.level);
    Set("gdExp", c.exp);
    // Only displays the saved values: level 4 with 70 of 70 shows a full gauge and stays at level
    // 4.
    menu->RefreshLevel();
    EXPECT_EQ(menu->_level->text(), std::to_string(c.level));
    EXPECT_EQ(menu->_expText->text(), c.text) << c.level << "/" << c.exp;
    EXPECT_FLOAT_EQ(menu->_expGauge->fillAmount(), c.fill) << c.level << "/" << c.exp;
  }
}

// --- scroll lists ------------------------------------------------------------------

struct ScrollCase {
  const char* list;
  int arg;
  int openTools;
  // Both move in steps of 230. For the trip list, 1 gives a height of 480 and 3 gives 940, two
  // steps more, while 7 gives 1630, only three steps beyond that. The offset does not go below 0,
  // and from 3 to 7 it grows from 45 to 965, four steps.
  float offset, height;
};

TEST_F(MenuSelectManagerTest, ScrollListsPlaceAndSizeTheirContent) {
  const ScrollCase cases[] = {
      {"trip", 1, 0, 0, 480},   {"trip", 3, 0, 45, 940},   {"trip", 7, 0, 965, 1630},
      {"cook", 2, 0, 0, 710},   {"cook", 7, 0, 965, 1630}, {"tool", 0, 16, 3450, 3880},
      {"tool", 1, 16, 0, 3880}, {"tool", 0, 1, 0, 660},    {"tool", 5, 4, 690, 1350},
  };
  for (const ScrollCase& c : cases) {
    SCOPED_TRACE(std::string(c.list) + " " + std::to_string(c.arg));
    // The tool list takes its number of open tools from the save: with argument 0, 16 tools give a
    // height of 3880 and 1 gives 660.
    Set("gdOpenTools", c.openTools);
    RectTransform* content = nullptr;
    if (std::string(c.list) == "trip") {
      menu->SetScrollTrip(c.arg);
      content = menu->_tripScroll.get();
    } else if (std::string(c.list) == "cook") {
      menu->SetScrollCook(c.arg);
      content = menu->_cookScroll.get();
    } else {
      menu->SetScrollTool(c.arg);
      content = menu->_toolScroll.get();
    }
    EXPECT_EQ(content->transform()->localPosition(), (Vec2{0, c.offset}));
    EXPECT_EQ(content->size(), (Vec2{440, c.height}));
  }
  menu->SetScrollInit(menu->_cookInfoScroll.get());
  // Moved away from the top first, so that the reset on opening "cookDesc" can be seen. StartLobby
  // linked this content to that window.
  menu->_cookInfoScroll->transform()->SetLocalPosition({0, 300});
  menu->OpenWindow("cookDesc");
  EXPECT_EQ(menu->_cookInfoScroll->transform()->localPosition(), (Vec2{0, 0}));
}

TEST_F(MenuSelectManagerTest, OpeningTheTripAndCookListsRemembersTheOpenCounts) {
  Set("gdOpenChapters", 3);
  Set("gdOpenCooks", 2);
  // Opening copies the saved count into the controller and also places the list, so three chapters
  // give the offset 45 from the scroll table.
  menu->OpenWindow("trip");
  menu->OpenWindow("cook");
  EXPECT_EQ(menu->openChapters, 3);
  EXPECT_EQ(menu->openCooks, 2);
  EXPECT_EQ(menu->_tripScroll->transform()->localPosition(), (Vec2{0, 45}));
}

TEST_F(MenuSelectManagerTest, StartReadsTheSwitchAndEmptiesTheStack) {
  EXPECT_EQ(menu->soundOnOff, 1);  // the first-run state
  EXPECT_TRUE(menu->openWindowName.empty());
  // Level 1 without experience, so the level display has been filled by the end of the first frame
  // without a call from the test.
  EXPECT_EQ(menu->_expText->text(), "0 / 20");
}

TEST_F(MenuSelectManagerTest, GameResetRewritesTheSavedState) {
  // Both values differ from the 1 expected afterwards, so the reset must really write them.
  Set("gdPlayerLevel", 4);
  Set("gdOpenChapters", 5);
  menu->GameReset();
  EXPECT_EQ(I("gdPlayerLevel"), 1);
  EXPECT_EQ(I("gdOpenChapters"), 1);
}

}  // namespace
}  // namespace grumo::test
