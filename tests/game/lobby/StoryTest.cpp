/*
 * Drives the story window of the shipped lobby, from the cook gauge and the unlock button to the
 * puzzle board and the story notice. The tests write counts and flags to the save, then refresh an
 * entry or call the menu, and compare the widgets with the stored values. Opening windows,
 * unlocking and placing a piece are followed by some frames before the final state is checked,
 * because part of the change comes with time.
 */
#include <gtest/gtest.h>

#include "game/lobby/CPuzzleSet.h"
#include "game/lobby/CStoryInfo.h"
#include "game/presentation/Language.h"
#include "tests/game/lobby/ShippedLobby.h"

namespace grumo::test {
namespace {

const std::string kStory = "Canvas/StoryWindow";
const std::string kBoard = "Canvas/PuzzleBoard/";

class Stories : public ShippedLobby {
 protected:
  CStoryInfo* Story(int n) { return Entry<CStoryInfo>(kStory, "_storyIndex", n); }
  // A null handle counts as not shown, just like an inactive object.
  static bool Shown(const Handle<GameObject>& g) { return g.get() && g->activeSelf(); }
  // The list holds the names of the open windows, so a match at any position counts, not only at
  // the back.
  bool StoryWindowOpen() const {
    const auto& open = menu->openWindowName;
    return std::find(open.begin(), open.end(), "story") != open.end();
  }
};

TEST_F(Stories, TheCookGaugeCountsTheRecipesCooksAndStopsFull) {
  Load();
  CStoryInfo* s = Story(3);
  ASSERT_TRUE(s);
  // Recipe and requirement are fixed on the loaded entry, so that the expected fractions do not
  // depend on the scene's own numbers.
  s->_makeCookIndex = 3;
  s->_requireCookCount = 20;
  struct Case {
    int cooks;
    float fill;
    std::string percent;
    bool ready;
  };
  // With 20 required, 13 cooks give 13 / 20 = 0.65 and "65.0%". The row with 25 goes past the
  // requirement, where the gauge and currentCookCount must stop at 20 of 20.
  const Case cases[] = {
      {0, 0.f, "0.0%", false}, {13, 0.65f, "65.0%", false}, {20, 1.f, "100.0%", true}, {25, 1.f, "100.0%", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cooks) + " cooks");
    Set(ItemKey(keys::kCookSuccessCount, 3), c.cooks);
    // Cleared for each row, so that a true flag comes from this refresh and is not left over from
    // the row before.
    s->noticeNewStory = false;
    s->RefreshStoryInfo();
    EXPECT_EQ(s->_requireCookCountText->text(), "20");
    EXPECT_FLOAT_EQ(s->_cookCountGauge->fillAmount(), c.fill);
    EXPECT_EQ(s->_cookCountGaugeText->text(), c.percent);
    EXPECT_EQ(s->currentCookCount, std::min(c.cooks, 20));
    EXPECT_EQ(Shown(s->_storyUnlockButton), c.ready);
    EXPECT_EQ(Shown(s->_storyUnlockButtonGray), !c.ready);
    EXPECT_EQ(s->noticeNewStory, c.ready);
    // Reaching the count offers the unlock button but does not unlock: the story stays behind its
    // lock frame until StoryUnlock is called.
    EXPECT_FALSE(s->storyUnlock);
    EXPECT_TRUE(Shown(s->_lockFrame));
    EXPECT_FALSE(Shown(s->_unlockFrame));
  }
}

TEST_F(Stories, TheRecipePictureTurnsWhiteAtTheRecipesUnlockBeforeAnyCook) {
  Load();
  CStoryInfo* s = Story(3);
  ASSERT_TRUE(s && s->_makeCookIndex == 3);
  // With two recipes open, recipe 3 is still closed and its picture is black under a question
  // mark. At three it is open and the picture gets its own colours.
  Set(keys::kOpenCooks, 2);
  s->RefreshStoryInfo();
  EXPECT_EQ(s->_cookImage->color(), (Color{0, 0, 0, 1}));
  EXPECT_TRUE(Shown(s->_question));
  Set(keys::kOpenCooks, 3);
  s->RefreshStoryInfo();
  EXPECT_EQ(s->_cookImage->color(), (Color{1, 1, 1, 1}));
  EXPECT_FALSE(Shown(s->_question));
  // The cook count is still 0, so the change of colour came from the number of open recipes alone.
  EXPECT_EQ(I(ItemKey(keys::kCookSuccessCount, 3)), 0);
}

TEST_F(Stories, TheHiddenStoryWaitsForItsCodeWhateverIsCooked) {
  Load();
  CStoryInfo* s = nullptr;
  // The hidden story is found by its flag, so the test does not depend on its number among the
  // eight.
  for (int n = 1; n <= 8; ++n)
    if (Story(n) && Story(n)->_hiddenPuzzle) s = Story(n);
  ASSERT_TRUE(s);
  // Recipes 1 to 7 are all open and cooked 99 times, and nothing but the code flag changes between
  // the two refreshes. The button can therefore only have appeared because of the code.
  for (int k = 1; k <= 7; ++k) Set(ItemKey(keys::kCookSuccessCount, k), 99);
  Set(keys::kOpenCooks, 7);
  s->RefreshStoryInfo();
  EXPECT_FALSE(Shown(s->_storyUnlockButton));
  EXPECT_TRUE(Shown(s->_storyUnlockButtonGray));
  EXPECT_FALSE(s->noticeNewStory);
  Set(keys::kHiddenStoryCodeUnlock, 1);
  s->RefreshStoryInfo();
  EXPECT_TRUE(Shown(s->_storyUnlockButton));
  EXPECT_FALSE(Shown(s->_storyUnlockButtonGray));
  EXPECT_TRUE(s->noticeNewStory);
  EXPECT_FALSE(Shown(s->_hiddenCodeButton));
}

TEST_F(Stories, UnlockingOpensTheStoryInTheCurrentLanguageAndKeepsTheCooks) {
  Load([] { Set(keys::kCountry, 1); });
  CStoryInfo* s = Story(2);
  // The count is set to exactly the entry's own requirement, which is enough to unlock, and must
  // still be there afterwards.
  Set(ItemKey(keys::kCookSuccessCount, s->_makeCookIndex), s->_requireCookCount);
  menu->OpenWindow("story");
  Frames(30);
  menu->StoryUnlock(s);
  Frames(30);
  EXPECT_EQ(I(ItemKey(keys::kStory, 2)), 1);
  EXPECT_EQ(I(ItemKey(keys::kCookSuccessCount, s->_makeCookIndex)), s->_requireCookCount);
  EXPECT_TRUE(s->storyUnlock);
  EXPECT_TRUE(Shown(s->_puzzleUnlockButton));
  EXPECT_EQ(menu->openWindowName.back(), "storyDesc");
  EXPECT_EQ(menu->_storyImage->sprite().path, "Story/Story_2");
  EXPECT_EQ(menu->_storyDescText->text(), s->_storyTexts.Get(1));
  EXPECT_EQ(menu->_storyDescText->text().find("\\n"), std::string::npos) << "escapes became line breaks";
  EXPECT_NE(menu->_storyDescText->text().find('\n'), std::string::npos);
  // The height of the scroll content comes from the story entry, not from the measured text.
  EXPECT_EQ(menu->_storyInfoScroll->sizeDelta().y, static_cast<float>(s->_storyTextScroll));
}

// The scroll content of each story holds its whole text in both languages.
TEST_F(Stories, EveryStoryTextFitsItsScrollHeightInBothLanguages) {
  Load();
  for (int n = 1; n <= 8; ++n) {
    CStoryInfo* s = Story(n);
    ASSERT_TRUE(s);
    // Keeps the larger height of the two languages, since one stored scroll height serves both.
    float need = 0;
    for (int c = 0; c < 2; ++c) {
      Set(keys::kCountry, c);
      menu->StoryInfoSet(s);
      // One frame runs between setting the text and measuring it.
      Frames(1);
      need = std::max(need, menu->_storyDescText->PreferredSize().y);
    }
    const auto height = static_cast<float>(s->_storyTextScroll);
    EXPECT_LE(need, height) << "story " << n;
    // The two checks form a band: if the taller text needs 500, a stored height from 500 to 580
    // passes.
    EXPECT_GE(need + 80, height) << "story " << n << ": no long empty tail";
  }
}

TEST_F(Stories, PuttingPieceFiveClosesTheWindowAndHidesSlotAndPieceAtTheAnimationsEnd) {
  // Story 5 is saved as already unlocked, which is what makes its puzzle button available.
  Load([] { Set(ItemKey(keys::kStory, 5), 1); });
  menu->OpenWindow("story");
  Frames(30);
  ASSERT_TRUE(StoryWindowOpen());
  ASSERT_TRUE(Shown(Story(5)->_puzzleUnlockButton));
  menu->PuzzlePut(5);
  // No frame has run since PuzzlePut, so the window and the saved piece change within the call
  // itself. The board objects follow later, with the animation.
  EXPECT_FALSE(StoryWindowOpen());
  EXPECT_EQ(I(ItemKey(keys::kPuzzle, 5)), 1);
  Frames(10);
  EXPECT_TRUE(Active(kBoard + "Slot5")) << "the slot stays until the piece has landed";
  EXPECT_TRUE(Active(kBoard + "Piece5"));
  // With the ten frames above this makes 82 frames, about 1.37 seconds, by which the slot and the
  // piece must be gone.
  Seconds(1.2f);
  EXPECT_FALSE(Active(kBoard + "Slot5"));
  EXPECT_FALSE(Active(kBoard + "Piece5"));
  // Other places on the board are sampled to show that only piece 5 was taken away.
  for (int n : {1, 4, 6, 8}) {
    EXPECT_TRUE(Active(kBoard + "Slot" + std::to_string(n)));
    EXPECT_TRUE(Active(kBoard + "Piece" + std::to_string(n)));
  }
  menu->OpenWindow("story");
  Frames(30);
  EXPECT_FALSE(Shown(Story(5)->_puzzleUnlockButton));
  EXPECT_TRUE(Shown(Story(5)->_puzzleUnlockButtonGray));
  // A put piece is gone from the board after a restart too.
  ASSERT_TRUE(e.LoadSceneNow("Lobby"));
  // The menu pointer is not fetched again after this load, so the last checks go by object path.
  Frames(2);
  EXPECT_FALSE(Active(kBoard + "Slot5"));
  EXPECT_TRUE(Active(kBoard + "Slot4"));
}

TEST_F(Stories, TheStoryNoticeWaitsForTheFourthTutorial) {
  // Load starts from an emptied store each time, so the two rows do not affect each other. The
  // saved piece is available in both, and only the tutorial value 2 lets the notice appear.
  for (int tutorial : {1, 2}) {
    SCOPED_TRACE("tutorial 4 at " + std::to_string(tutorial));
    Load([tutorial] {
      Set(ItemKey(keys::kTutorialMenu, 4), tutorial);
      Set(ItemKey(keys::kStory, 6), 1);
      Set(keys::kCountry, 1);
    });
    menu->AllNoticeCheck();
    Frames(2);
    EXPECT_EQ(Active("Canvas/HUD/BottomBar/StoryButton/StoryNotice"), tutorial == 2);
    if (tutorial == 2) {
      EXPECT_EQ(TextAt("Canvas/HUD/BottomBar/StoryButton/StoryNotice/Bubble/Words"), "A puzzle piece!");
    }
  }
}

}  // namespace
}  // namespace grumo::test
