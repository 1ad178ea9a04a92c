/*
 * Exercises the tool window of the shipped lobby: locked rows, unlocking, upgrades, notices, and
 * the reward icons that fly to a marked place. Tests fill the save during Load, often set a cost
 * on the loaded entry so that the numbers are known, and then open the window or refresh a row.
 * Menu calls have to change the save and redraw the row together, so both are checked after them.
 * The last test needs no scene and tries the content check on single tool entries.
 */
#include <gtest/gtest.h>

#include "game/data/Tags.h"
#include "game/lobby/CLobbyPrefabCreate.h"
#include "game/lobby/CTimeManager.h"
#include "game/lobby/CToolHUIMoveEnd.h"
#include "game/lobby/CToolInfo.h"
#include "game/lobby/CToolNoticeInfo.h"
#include "game/lobby/CToolPrefabDesPoses.h"
#include "game/presentation/CTutorialManager.h"
#include "game/presentation/Language.h"
#include "tests/game/lobby/ShippedLobby.h"

namespace grumo::test {
namespace {

const std::string kTools = "Canvas/ToolWindow";

class ToolList : public ShippedLobby {
 protected:
  CToolInfo* Tool(int n) { return Entry<CToolInfo>(kTools, "_toolIndex", n); }
  static std::string Level(int n) { return ItemKey(keys::kToolLevel, n); }
  static std::string Pieces(int n) { return ItemKey(keys::kToolPiece, n); }
};

TEST_F(ToolList, TheNextLockedToolShowsItsSpannerGaugeAndLaterToolsNothing) {
  Load([] {
    PlayerPrefs::SetInt(keys::kOpenTools, 3);
    PlayerPrefs::SetInt(keys::kSpannerCount, 4);
  });
  // Set before the window opens, because opening draws the rows. 4 spanners of 8 fill half the
  // gauge.
  Tool(4)->_openSpannerCount = 8;
  menu->OpenWindow("tool");
  CToolInfo* t4 = Tool(4);
  EXPECT_TRUE(t4->_lockFrame->activeSelf());
  EXPECT_FALSE(t4->_unlockFrame->activeSelf());
  EXPECT_FLOAT_EQ(t4->_spannerGauge->fillAmount(), 0.5f);
  EXPECT_EQ(t4->_spannerGaugeText->text(), "50.0%");
  EXPECT_EQ(t4->_maxSpannerCountText->text(), "8");
  EXPECT_TRUE(t4->_unlockButtonGray->activeSelf());
  EXPECT_FALSE(t4->_unlockButton->activeSelf());
  // Tool 4 is the next to open after three; the rows beyond it show neither a locked nor an
  // unlocked frame.
  for (int n = 5; n <= 16; ++n) {
    EXPECT_FALSE(Tool(n)->_lockFrame->activeSelf()) << n;
    EXPECT_FALSE(Tool(n)->_unlockFrame->activeSelf()) << n;
  }
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(Tool(n)->_unlockFrame->activeSelf()) << n;
}

TEST_F(ToolList, UnlockingSpendsTheCostOpensTheToolAndShowsItsDescription) {
  Load([] {
    PlayerPrefs::SetInt(keys::kOpenTools, 3);
    PlayerPrefs::SetInt(keys::kSpannerCount, 10);
  });
  // The 10 saved spanners cover a cost of 8, so the button is offered, and 10 - 8 = 2 remain after
  // the unlock.
  Tool(4)->_openSpannerCount = 8;
  menu->OpenWindow("tool");
  EXPECT_TRUE(Tool(4)->_unlockButton->activeSelf());
  EXPECT_TRUE(Tool(4)->noticeNewTool);
  menu->ToolUnlock(Tool(4));
  EXPECT_EQ(I(keys::kSpannerCount), 2);
  EXPECT_EQ(I(keys::kOpenTools), 4);
  EXPECT_TRUE(Tool(4)->_unlockFrame->activeSelf());
  EXPECT_TRUE(Find("Canvas/ToolDescWindow")->activeSelf());
  EXPECT_EQ(menu->_toolDescImage->sprite().path, "Tool/UI_Tool_4");
  // Tools count from 1 and the panel list from 0, so tool 4 has the panel at index 3, and it must
  // be the only one on.
  for (int n = 1; n <= 16; ++n) EXPECT_EQ(menu->_toolDescPanels[n - 1]->activeSelf(), n == 4) << n;
}

TEST_F(ToolList, AnUpgradeSpendsTheLevelsRequirementAndKeepsTheRest) {
  Load([] {
    PlayerPrefs::SetInt(keys::kOpenTools, 2);
    PlayerPrefs::SetInt(Level(2), 3);
    PlayerPrefs::SetInt(Pieces(2), 7);
  });
  CToolInfo* ball = Tool(2);
  // The requirement for a level is at index level - 1, so level 3 asks for 5 pieces and 7 of them
  // read 140.0%. The upgrade takes 5 and leaves 2. Level 4 asks for 5 again, which gives 40.0% and
  // the grey button.
  ball->_requireToolPieceCount = {1, 1, 5, 5, 5, 5, 5, 5, 5};
  menu->OpenWindow("tool");
  EXPECT_TRUE(ball->_toolLevelUpButton->activeSelf());
  EXPECT_EQ(ball->_pieceCountText->text(), "140.0%");
  menu->ToolUpgradeButton(ball);
  EXPECT_EQ(I(Level(2)), 4);
  EXPECT_EQ(I(Pieces(2)), 2);
  EXPECT_EQ(menu->_toolLevel->text(), "4!!");
  EXPECT_EQ(menu->_toolImage->sprite().path, "Tool/UI_Tool_2");
  EXPECT_TRUE(Find("Canvas/ToolResultWindow")->activeSelf());
  for (int n = 1; n <= 16; ++n) EXPECT_EQ(menu->_toolUpgradeInfoes[n - 1]->activeSelf(), n == 2) << n;
  EXPECT_EQ(ball->_pieceCountText->text(), "40.0%");
  EXPECT_TRUE(ball->_toolLevelUpButtonGray->activeSelf());
  EXPECT_EQ(ball->_toolTitleText->text(), "LV4 " + ball->_toolTitles.Get(CurrentLanguage()));
}

TEST_F(ToolList, AtTheTopOnlyTheTopButtonShowsAndDamagedSavesReadWithinTheTable) {
  Load();
  CToolInfo* stone = Tool(1);
  struct Case {
    int level, pieces;
    std::string text;
    bool top;
  };
  // Level 57 must read like level 10, and a piece count of -5 like none at all, not as a negative
  // percentage. Level 0 with one piece reads 100.0%, so the requirement used there is 1.
  for (const Case& c : {Case{10, 99, "Max Level", true}, Case{57, 3, "Max Level", true}, Case{-2, -5, "0.0%", false},
                        Case{0, 1, "100.0%", false}}) {
    SCOPED_TRACE(c.level);
    Set(Level(1), c.level);
    Set(Pieces(1), c.pieces);
    stone->RefreshToolInfo();
    EXPECT_EQ(stone->_pieceCountText->text(), c.text);
    EXPECT_EQ(stone->_toolLevelUpButtonMax->activeSelf(), c.top);
    // The upgrade button needs a level below the top and enough pieces; at the top the 99 spare
    // pieces must not bring it back.
    EXPECT_EQ(stone->_toolLevelUpButton->activeSelf(), !c.top && c.pieces >= 1);
    if (c.top) {
      EXPECT_FLOAT_EQ(stone->_toolPieceGauge->fillAmount(), 1.f);
    }
  }
}

TEST_F(ToolList, TheLastToolOpensWhenEveryOtherToolIsAtTheTop) {
  Load([] {
    PlayerPrefs::SetInt(keys::kOpenTools, 15);
    for (int n = 1; n <= 15; ++n) PlayerPrefs::SetInt(ItemKey(keys::kToolLevel, n), 10);
    // Fourteen tools at level 10 and tool 7 at level 9 make 149 of 150 levels, shown as 99.3%. The
    // last tool's gauge therefore counts levels, not spanners, and a single missing level keeps it
    // locked.
    PlayerPrefs::SetInt(ItemKey(keys::kToolLevel, 7), 9);
    PlayerPrefs::SetInt(keys::kSpannerCount, 5);
  });
  CToolInfo* statue = Tool(16);
  statue->RefreshToolInfo();
  EXPECT_EQ(statue->_spannerGaugeText->text(), "99.3%");
  EXPECT_TRUE(statue->_unlockButtonGray->activeSelf());
  Set(Level(7), 10);
  statue->RefreshToolInfo();
  EXPECT_EQ(statue->_spannerGaugeText->text(), "100.0%");
  EXPECT_TRUE(statue->_unlockButton->activeSelf());
  statue->_openSpannerCount = 3;  // its own cost is spent all the same
  menu->ToolUnlock(statue);
  EXPECT_EQ(I(keys::kOpenTools), 16);
  // The 5 saved spanners less the cost of 3.
  EXPECT_EQ(I(keys::kSpannerCount), 2);
  EXPECT_FALSE(TextAt(kTools + "/Panel/Viewport/Content/Row16/LockFrame/Mission").empty());
}

TEST_F(ToolList, NoToolNoticeBeforeTheToolTutorialButTheBoxNoticeIsKeptUpToDate) {
  // Five pieces are enough to upgrade tool 1, so its own upgrade flag comes on, while the notice
  // on the tool button is held back until the third tutorial's value is 2.
  Load([] { PlayerPrefs::SetInt(ItemKey(keys::kToolPiece, 1), 5); });
  CTimeManager* timer = CTimeManager::Instance();
  timer->noticeToolBox = true;  // stale: no video is ready
  menu->AllNoticeCheck();
  EXPECT_FALSE(timer->noticeToolBox);
  EXPECT_TRUE(Tool(1)->noticeToolUpgrade);
  EXPECT_FALSE(menu->_toolNotice->activeSelf());
  Set(ItemKey(keys::kTutorialMenu, 3), 2);
  // The tool button itself comes with the next lobby start once the tutorial is done.
  CTutorialManager::Instance()->_toolButton->SetActive(true);
  menu->AllNoticeCheck();
  EXPECT_TRUE(menu->_toolNotice->activeSelf());
  EXPECT_EQ(TextAt("Canvas/HUD/BottomBar/ToolButton/ToolNotice/Bubble/Words"),
            menu->_toolNotice->GetComponent<CToolNoticeInfo>()->_noticeToolUpgrades.Get(CurrentLanguage()));
  // A language switch rewrites the words on show.
  const int other = 1 - CurrentLanguage();
  ChangeLanguage(e, other);
  EXPECT_EQ(TextAt("Canvas/HUD/BottomBar/ToolButton/ToolNotice/Bubble/Words"),
            menu->_toolNotice->GetComponent<CToolNoticeInfo>()->_noticeToolUpgrades.Get(other));
  // The row title was drawn in the earlier language and must follow the same switch, without a
  // refresh by the test.
  EXPECT_EQ(Tool(1)->_toolTitleText->text(), "LV1 " + Tool(1)->_toolTitles.Get(other));
}

TEST_F(ToolList, RewardIconsLandOnTheMarkedPlace) {
  Load([] {
    PlayerPrefs::SetInt(keys::kOpenTools, 2);
    PlayerPrefs::SetInt(keys::kHeartCount, 1);
  });
  auto* places = e.FindComponent(CToolPrefabDesPoses::StaticType(), true);
  // The search returns a general component pointer, and the cast yields null if nothing was found,
  // which the assertion below catches.
  auto* des = dynamic_cast<CToolPrefabDesPoses*>(places);
  ASSERT_TRUE(des);
  des->SpannerDesPosOn();
  EXPECT_EQ(des->openTools, 2);
  // Counting over both lists proves that a single place is marked in all, not just that the
  // expected one is. With two tools open that is index 1 of the spanner places.
  int active = 0;
  for (auto* list : {&des->_toolPrefabDesPoses, &des->_spannerPrefabDesPoses})
    for (auto& h : *list) active += h->activeSelf();
  EXPECT_EQ(active, 1);
  EXPECT_TRUE(des->_spannerPrefabDesPoses[1]->activeSelf());

  // A heart flies to the hearts, which switch the place off.
  des->ToolDesPosOn(16);
  auto* prefab = Find("LobbyManager")->GetComponent<CLobbyPrefabCreate>();
  // The reward number has to agree with the place marked above, here 16 for both, which is index
  // 15 in the list.
  prefab->adsRewardNum = 16;
  menu->OpenWindow("tool");
  ASSERT_TRUE(prefab->ToolPrefabCreate());
  Seconds(2);
  EXPECT_FALSE(des->_toolPrefabDesPoses[15]->activeSelf());
  // No object with the tag is left, so the flying icon has been removed by the end of its flight.
  EXPECT_EQ(e.FindWithTag(tags::kToolPrefab), nullptr);

  // A piece lands on its tool's gauge, which stays marked for the next one.
  des->ToolDesPosOn(2);
  // The test saves the piece itself before the flight. Afterwards the label reads 100.0% although
  // the test never refreshes the row.
  Set(Pieces(2), 1);
  prefab->adsRewardNum = 2;
  ASSERT_TRUE(prefab->ToolPrefabCreate());
  Seconds(2);
  EXPECT_TRUE(des->_toolPrefabDesPoses[1]->activeSelf());
  EXPECT_EQ(e.FindWithTag(tags::kToolPrefab), nullptr);
  EXPECT_EQ(Tool(2)->_pieceCountText->text(), "100.0%");
}

TEST(ToolContent, AnIncompleteToolEntryIsAContentError) {
  // Each row spoils one field of a fresh valid entry, so the message must come from that field. An
  // entry needs nine requirements, one for each step from level 1 to level 10, each at least 1, as
  // well as a cost and a tool number no higher than 16.
  struct Bad {
    const char* what;
    std::function<void(CToolInfo&)> spoil;
    const char* message;
  } cases[] = {
      {"eight requirements", [](CToolInfo& t) { t._requireToolPieceCount.pop_back(); }, "holds 8 requirements"},
      {"ten requirements", [](CToolInfo& t) { t._requireToolPieceCount.push_back(3); }, "holds 10 requirements"},
      {"a free requirement", [](CToolInfo& t) { t._requireToolPieceCount[4] = 0; }, "[4] must be at least 1"},
      {"no cost", [](CToolInfo& t) { t._openSpannerCount = 0; }, "_openSpannerCount of tool 5"},
      {"tool 17", [](CToolInfo& t) { t._toolIndex = 17; }, "is not a tool"},
  };
  auto good = [] {
    auto t = std::make_unique<CToolInfo>();
    t->_toolIndex = 5;
    t->_openSpannerCount = 2;
    t->_requireToolPieceCount = {1, 1, 2, 2, 3, 3, 4, 4, 5};
    return t;
  };
  // An empty message means the entry is valid. This comes first, since the spoiled rows prove
  // nothing if the starting entry already fails.
  EXPECT_EQ(good()->CheckContent(), "");
  for (const Bad& b : cases) {
    auto t = good();
    b.spoil(*t);
    // Looks for a part of the message, so the wording around it may change.
    EXPECT_NE(t->CheckContent().find(b.message), std::string::npos) << b.what << ": " << t->CheckContent();
  }
}

}  // namespace
}  // namespace grumo::test
