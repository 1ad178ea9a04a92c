#include <gtest/gtest.h>

#include "game/lobby/CAutoButton.h"
#include "game/lobby/CCookInfo.h"
#include "game/lobby/CCookNoticeInfo.h"
#include "game/presentation/Language.h"
#include "tests/game/lobby/ShippedLobby.h"

namespace grumo::test {
namespace {

const std::string kCook = "Canvas/CookWindow";
const std::string kRow = kCook + "/Panel/Viewport/Content/Row";

class Cooking : public ShippedLobby {
 protected:
  CCookInfo* Recipe(int k) { return Entry<CCookInfo>(kCook, "_cookIndex", k); }
  void Materials(CCookInfo* r, int cooks) {
    Set(ItemKey(keys::kCookMtrlCount, r->_mtrlIndex1), r->_requireMtrlCount1 * cooks);
    Set(ItemKey(keys::kCookMtrlCount, r->_mtrlIndex2), r->_requireMtrlCount2 * cooks);
    Set(ItemKey(keys::kCookMtrlCount, r->_mtrlIndex3), r->_requireMtrlCount3 * cooks);
  }
  int Cooks(int k) { return I(ItemKey(keys::kCookSuccessCount, k)); }
};

TEST_F(Cooking, HoldingCooksOncePerIntervalUntilTheMaterialsRunOutThenLetsGo) {
  Load();
  CCookInfo* r = Recipe(1);
  Materials(r, 3);
  menu->OpenWindow("cook");
  Frames(1);
  ASSERT_TRUE(r->_cookTryButton->activeSelf());
  auto* hold = Find(kCook)->GetComponent<CAutoButton>();
  const float wait = hold->waitingTime;
  hold->timer = 0;
  hold->PointerDown(1);
  EXPECT_TRUE(Logged("손터치"));
  int cooks[4];
  for (int i = 0; i < 4; ++i) {
    Seconds(wait + 0.02f);
    cooks[i] = Cooks(1);
  }
  EXPECT_EQ(cooks[0], 1);
  EXPECT_EQ(cooks[1], 2);
  EXPECT_EQ(cooks[2], 3);
  EXPECT_EQ(cooks[3], 3) << "no materials left: no fourth cook";
  EXPECT_EQ(I(ItemKey(keys::kCookMtrlCount, r->_mtrlIndex1)), 0);
  EXPECT_EQ(I(ItemKey(keys::kCookTryCount, 1)), 3);
  EXPECT_FALSE(hold->buttonDown);
  EXPECT_TRUE(Logged("강제 손뗌처리"));
  EXPECT_TRUE(r->_cookTryButtonGray->activeSelf());
  // Each cook sent a dish; they land on the level badge.
  Seconds(2);
  EXPECT_EQ(TextAt("Canvas/HUD/TopBar/ExpGauge/Text"),
            std::to_string(I(keys::kExp)) + " / " +
                std::to_string(data->levelRequireExp[static_cast<size_t>(I(keys::kPlayerLevel) - 1)]));
}

TEST_F(Cooking, AReleaseBeforeTheFirstCrossingCooksNothing) {
  Load();
  Materials(Recipe(1), 3);
  auto* hold = Find(kCook)->GetComponent<CAutoButton>();
  hold->timer = 0;
  hold->PointerDown(1);
  Frames(2);
  hold->PointerUp();
  Seconds(1);
  EXPECT_EQ(Cooks(1), 0);
}

// Experience and level after one cook of recipe 1, against the design table.
TEST_F(Cooking, ACookAddsItsExperienceAndLevelsUpAtMostOnce) {
  Load();
  const auto& R = data->levelRequireExp;
  const int top = static_cast<int>(R.size()) + 1;
  const int X = Recipe(1)->_increseExp;
  struct Case {
    int level, exp, wantLevel, wantExp;
    bool levelUp;
  };
  const Case cases[] = {
      {1, R[0] - X, 2, 0, true},                    // reaches the requirement exactly
      {1, R[0] - X - 1, 1, R[0] - 1, false},        // one short
      {1, R[0] + R[1] + 5 - X, 2, R[1] + 5, true},  // a surplus past the next level: one level now
      {2, R[1] + 5, 3, 5 + X, true},                // ... and the next at the following cook
      {top, 7, top, 7 + X, false},                  // the top level still gains experience
      {-4, R[0] - X - 1, -4, R[0] - 1, false},      // a damaged level reads as the first
      {top + 30, 0, top + 30, X, false},            // a level past the table reads as the top
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " exp " + std::to_string(c.exp));
    Set(keys::kPlayerLevel, c.level);
    Set(keys::kExp, c.exp);
    Materials(Recipe(1), 1);
    menu->levelUpShowReadyOn = false;
    menu->CookTryButton(Recipe(1));
    EXPECT_EQ(I(keys::kPlayerLevel), c.wantLevel);
    EXPECT_EQ(I(keys::kExp), c.wantExp);
    EXPECT_EQ(menu->levelUpShowReadyOn, c.levelUp);
    EXPECT_EQ(I(ItemKey(keys::kCookMtrlCount, Recipe(1)->_mtrlIndex1)), 0);
  }
  Set(keys::kPlayerLevel, top);
  menu->RefreshLevel();
  EXPECT_EQ(TextAt("Canvas/HUD/TopBar/ExpGauge/Text"), "Max Level");
}

TEST_F(Cooking, TheLevelUpWindowShowsThrowsWhenTheyRiseElseTheHeartMaximum) {
  Load();
  const auto& T = data->levelThrowCount;
  const auto& H = data->levelHeartCount;
  int sameThrows = 0, moreThrows = 0;
  for (int L = 1; L < static_cast<int>(T.size()); ++L) {
    if (!sameThrows && T[L - 1] == T[L]) sameThrows = L;
    if (!moreThrows && T[L - 1] < T[L]) moreThrows = L;
  }
  ASSERT_TRUE(sameThrows && moreThrows) << "the design table has both kinds of level";
  struct Case {
    int level, openTools;
    std::string icon;
    int before, after;
  };
  const Case cases[] = {
      {sameThrows, 1, "Icon/Icon_MaxHeart", H[sameThrows - 1], H[sameThrows]},
      {moreThrows, 1, "Icon/Icon_ThrowCount_1", T[moreThrows - 1], T[moreThrows]},
      {moreThrows, 2, "Icon/Icon_ThrowCount_2", T[moreThrows - 1], T[moreThrows]},
  };
  for (const Case& c : cases) {
    Set(keys::kPlayerLevel, c.level);
    Set(keys::kExp, data->levelRequireExp[static_cast<size_t>(c.level - 1)] - 1);
    Set(keys::kOpenTools, c.openTools);
    Materials(Recipe(1), 1);
    menu->CookTryButton(Recipe(1));
    EXPECT_EQ(menu->_resultLevel->text(), "LV " + std::to_string(c.level + 1) + "!!");
    EXPECT_EQ(menu->_iconLevelUpAbility->sprite().path, c.icon);
    EXPECT_EQ(menu->_levelUpRewardBefore->text(), std::to_string(c.before));
    EXPECT_EQ(menu->_levelUpRewardAfter->text(), std::to_string(c.after));
  }
  // The dish's landing opens the window once.
  Materials(Recipe(1), 1);
  auto* hold = Find(kCook)->GetComponent<CAutoButton>();
  Set(keys::kPlayerLevel, 1);
  Set(keys::kExp, data->levelRequireExp[0] - 1);
  hold->CookAutoButton(Recipe(1));
  Seconds(2);
  EXPECT_TRUE(Find("Canvas/LevelUpWindow")->activeSelf());
  EXPECT_FALSE(menu->levelUpShowReadyOn);
}

TEST_F(Cooking, UnlockingRecipeFourOpensTwoAndThreeAndShowsItsDescription) {
  Load();
  menu->OpenWindow("cook");
  EXPECT_TRUE(Active(kRow + "2/LockFrame"));
  menu->CookUnlock(Recipe(4));
  EXPECT_EQ(I(keys::kOpenCooks), 4);
  menu->OpenWindow("cook");
  for (int k = 2; k <= 4; ++k) EXPECT_TRUE(Active(kRow + std::to_string(k) + "/UnLockFrame")) << k;
  EXPECT_TRUE(Active(kRow + "5/LockFrame"));
  EXPECT_TRUE(Find("Canvas/CookDescWindow")->activeSelf());
  EXPECT_EQ(menu->_cookDescImage->sprite().path, "Cook/Cook_4");
  EXPECT_EQ(menu->_cookDescTitle->text(), Recipe(4)->_cookDescTitles.Get(I(keys::kCountry)));
  EXPECT_EQ(menu->_cookDescText->text().find("\\n"), std::string::npos) << "line breaks, not backslash-n";
}

TEST_F(Cooking, CountsReadRedWhenShortAndBlackWhenEnough) {
  Load();
  CCookInfo* r = Recipe(1);
  r->_requireMtrlCount1 = 5;
  for (auto [held, text, colour] :
       {std::tuple{12, "12/5", CCookInfo::kEnoughColor}, std::tuple{4, "4/5", CCookInfo::kShortColor},
        std::tuple{5, "5/5", CCookInfo::kEnoughColor}}) {
    Set(ItemKey(keys::kCookMtrlCount, r->_mtrlIndex1), held);
    r->RefreshCookInfo();
    EXPECT_EQ(r->_countText1->text(), text);
    EXPECT_EQ(r->_countText1->color(), colour) << text;
  }
}

TEST_F(Cooking, ALockedRecipeShowsItsChapterAndTheBadgeWaitsForTheTutorials) {
  Load([] {
    PlayerPrefs::SetInt(ItemKey(keys::kChapterClearCount, 1), 3);
    PlayerPrefs::SetInt(keys::kCountry, 0);
  });
  CCookInfo* r = Recipe(2);
  r->RefreshCookInfo();
  double percent = 300.0 / data->stages[0];
  char want[16];
  std::snprintf(want, sizeof want, "%.1f%%", percent);
  EXPECT_EQ(r->_stageGaugeText->text(), want);
  EXPECT_TRUE(r->_unlockButtonGray->activeSelf());

  Set(ItemKey(keys::kChapterClearCount, 1), data->stages[0] + 4);  // beyond the chapter: capped
  Materials(Recipe(1), 1);
  menu->AllNoticeCheck();
  EXPECT_FALSE(menu->_cookNotice->activeSelf()) << "tutorials 2 and 3 not finished";
  EXPECT_TRUE(r->_unlockButton->activeSelf()) << "the buttons work all the same";
  EXPECT_EQ(r->lastStage, data->stages[0]);

  Set(ItemKey(keys::kTutorialMenu, 2), 2);
  Set(ItemKey(keys::kTutorialMenu, 3), 2);
  menu->AllNoticeCheck();
  EXPECT_TRUE(menu->_cookNotice->activeSelf());
  EXPECT_EQ(TextAt("Canvas/HUD/BottomBar/CookButton/CookNotice/Bubble/Words"),
            menu->_cookNotice->GetComponent<CCookNoticeInfo>()->_noticeNewCooks.Get(CurrentLanguage()))
      << "the last recipe with a notice decides";
}

TEST_F(Cooking, SilhouettesTurnWhiteOnceTheirItemIsFound) {
  Load([] { PlayerPrefs::SetInt(ItemKey(keys::kCookMtrlOpen, 2), 1); });
  menu->OpenWindow("cook");
  auto colour = [&](const std::string& p) { return Find(p)->GetComponent<Image>()->color(); };
  EXPECT_EQ(colour(kRow + "1/UnLockFrame/Mtrl2"), (Color{1, 1, 1, 1}));
  EXPECT_FALSE(Active(kRow + "1/UnLockFrame/Mtrl2/Question"));
  EXPECT_EQ(colour(kRow + "1/UnLockFrame/Mtrl1"), (Color{0, 0, 0, 1}));
  EXPECT_TRUE(Active(kRow + "1/UnLockFrame/Mtrl1/Question"));
}

struct BadRecipe {
  const char* what;
  std::function<void(CCookInfo&)> spoil;
  const char* message;
};

TEST(CookContent, AnIncompleteRecipeIsAContentError) {
  const BadRecipe cases[] = {
      {"material 22", [](CCookInfo& c) { c._mtrlIndex2 = 22; }, "_mtrlIndex2 22 is not a material"},
      {"material 0", [](CCookInfo& c) { c._mtrlIndex1 = 0; }, "_mtrlIndex1 0 is not a material"},
      {"no count", [](CCookInfo& c) { c._requireMtrlCount3 = 0; }, "_requireMtrlCount3 must be at least 1"},
      {"recipe 8", [](CCookInfo& c) { c._cookIndex = 8; }, "_cookIndex 8 is not a recipe"},
  };
  auto good = [] {
    auto c = std::make_unique<CCookInfo>();
    c->_increseExp = 5;
    return c;
  };
  EXPECT_EQ(good()->CheckContent(), "");
  for (const BadRecipe& b : cases) {
    auto made = good();
    CCookInfo& c = *made;
    b.spoil(c);
    EXPECT_NE(c.CheckContent().find(b.message), std::string::npos) << b.what << ": " << c.CheckContent();
  }
}

}  // namespace
}  // namespace grumo::test
