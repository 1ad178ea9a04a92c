#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "game/lobby/CHiddenManager.h"
#include "game/lobby/CHiddenRecipeMemo.h"
#include "game/lobby/CStoryInfo.h"
#include "game/presentation/Language.h"
#include "tests/game/lobby/ShippedLobby.h"

namespace grumo::test {
namespace {

class HiddenCodes : public ShippedLobby {
 protected:
  // Loads the lobby with these four pieces saved for the run.
  void LoadWithPieces(int trip, int story, int cook, int tool) {
    Load([&] {
      Set(keys::kHiddenCodeTrip, trip);
      Set(keys::kHiddenCodeStory, story);
      Set(keys::kHiddenCodeCook, cook);
      Set(keys::kHiddenCodeTool, tool);
    });
    hidden = Find("Canvas/Hidden")->GetComponent<CHiddenManager>();
  }
  void TypeStory(const std::string& s) {
    hidden->OpenHiddenStoryCodeWindow();
    hidden->_hiddenStoryInputField->SetText(s);
    Log::ClearHistory();
    hidden->HiddenStoryCodeCheck();
  }
  void TypeRecipe(const std::string& s) {
    hidden->OpenHiddenRecipeCodeWindow();
    hidden->_hiddenRecipeInputField->SetText(s);
    Log::ClearHistory();
    hidden->HiddenRecipeCodeCheck();
  }
  CHiddenManager* hidden = nullptr;
};

TEST_F(HiddenCodes, TheCodesAreSumsOfThePiecesPrintedPlainInTheirWindows) {
  struct Case {
    int trip, story, cook, tool;
    std::string storyTyped, recipeTyped;
  };
  const Case cases[] = {
      {99999, 99999, 99999, 99999, "199998", "199998"},  // beyond a single piece's range
      {0, 0, 0, 0, "0", "0"},
      {3, 4, 1200, 34, "007", "1234"},  // leading zeros match the value
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.storyTyped + " / " + c.recipeTyped);
    LoadWithPieces(c.trip, c.story, c.cook, c.tool);
    EXPECT_EQ(TextAt("Canvas/TripWindow/Panel/HiddenCode"), std::to_string(c.trip));
    EXPECT_EQ(TextAt("Canvas/StoryWindow/Panel/HiddenCode"), std::to_string(c.story));
    EXPECT_EQ(TextAt("Canvas/CookWindow/Panel/HiddenCode"), std::to_string(c.cook));
    EXPECT_EQ(TextAt("Canvas/ToolWindow/Panel/HiddenCode"), std::to_string(c.tool));
    EXPECT_EQ(hidden->hiddenStoryCode, c.trip + c.story);
    EXPECT_EQ(hidden->hiddenRecipeCode, c.cook + c.tool);
    TypeStory(c.storyTyped);
    EXPECT_TRUE(Logged("코드해제!"));
    EXPECT_EQ(I(keys::kHiddenStoryCodeUnlock), 1);
    EXPECT_FALSE(hidden->_hiddenStoryCodeWindow->activeSelf());
    TypeRecipe(c.recipeTyped);
    EXPECT_TRUE(Logged("코드해제!"));
    EXPECT_EQ(I(keys::kHiddenRecipeCodeUnlock), 1);
  }
}

TEST_F(HiddenCodes, TheRightStoryCodeOffersTheHiddenStory) {
  LoadWithPieces(10, 20, 30, 40);
  CStoryInfo* s = hidden->_hiddenStoryInfo.get();
  ASSERT_TRUE(s && s->_hiddenPuzzle);
  menu->OpenWindow("story");
  Frames(30);
  EXPECT_TRUE(s->_hiddenCodeButton->activeSelf());
  EXPECT_FALSE(s->_storyUnlockButton->activeSelf());
  TypeStory("30");
  EXPECT_TRUE(s->_storyUnlockButton->activeSelf());
  EXPECT_FALSE(s->_hiddenCodeButton->activeSelf());
  EXPECT_TRUE(s->_hiddenCodeButtonGray->activeSelf());
  EXPECT_TRUE(s->noticeNewStory);
}

TEST_F(HiddenCodes, WrongEmptyAndMalformedCodesChangeNothingAndMayBeTriedAgain) {
  LoadWithPieces(10, 20, 30, 40);  // story code 30, recipe code 70
  struct Case {
    std::string typed, log;
  };
  const Case cases[] = {{"", "값이 없어여"},     {"70", "코드해제안됨!"},  // the other window's code
                        {"31", "코드해제안됨!"}, {"-", "코드해제안됨!"},  {"9999999999", "코드해제안됨!"},
                        {"-30", "코드해제안됨!"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.typed + "'");
    TypeStory(c.typed);
    EXPECT_TRUE(Logged(c.log));
    EXPECT_FALSE(Logged("코드해제!"));
    EXPECT_EQ(I(keys::kHiddenStoryCodeUnlock), 0);
    EXPECT_FALSE(hidden->_hiddenStoryCodeWindow->activeSelf());
  }
  TypeRecipe("30");
  EXPECT_TRUE(Logged("코드해제안됨!"));
  EXPECT_EQ(I(keys::kHiddenRecipeCodeUnlock), 0);
  TypeStory("30");
  EXPECT_TRUE(Logged("코드해제!"));
}

TEST_F(HiddenCodes, TheRecipeCodeSwapsTheKeyForTheMemoForGood) {
  LoadWithPieces(1, 2, 3, 4);
  EXPECT_TRUE(hidden->_hiddenRecipeKeyButton->activeSelf());
  EXPECT_FALSE(hidden->_hiddenRecipeMemoButton->activeSelf());
  TypeRecipe("7");
  EXPECT_FALSE(hidden->_hiddenRecipeKeyButton->activeSelf());
  EXPECT_TRUE(hidden->_hiddenRecipeMemoButton->activeSelf());
  ASSERT_TRUE(e.LoadSceneNow("Lobby"));
  Frames(2);
  hidden = Find("Canvas/Hidden")->GetComponent<CHiddenManager>();
  EXPECT_FALSE(hidden->_hiddenRecipeKeyButton->activeSelf());
  EXPECT_TRUE(hidden->_hiddenRecipeMemoButton->activeSelf());
}

TEST_F(HiddenCodes, TheMemoFollowsALanguageChangeAtOnceWithLineBreaks) {
  LoadWithPieces(1, 2, 3, 4);
  hidden->OpenHiddenRecipeMemo();
  Frames(1);
  auto* memo = Find("Canvas/Hidden/Memo/Panel")->GetComponent<CHiddenRecipeMemo>();
  ASSERT_TRUE(memo);
  for (int c : {0, 1, 0}) {
    ChangeLanguage(e, c);
    for (int i = 0; i < 8; ++i) {
      const std::string shown = memo->_thinkRecipeText[static_cast<size_t>(i)]->text();
      EXPECT_EQ(shown.find("\\n"), std::string::npos);
      EXPECT_NE(shown.find('\n'), std::string::npos) << "label " << i;
    }
    EXPECT_EQ(memo->_thinkRecipeText[0]->text(), memo->_thinkRecipe1Strings.Get(c));
    EXPECT_EQ(memo->_thinkRecipeText[7]->text(), memo->_lastMonologueStrings.Get(c));
  }
  hidden->CloseHiddenRecipeMemo();
  EXPECT_FALSE(Active("Canvas/Hidden/Memo"));
}

}  // namespace
}  // namespace grumo::test
