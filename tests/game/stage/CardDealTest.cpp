#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/stage/CCardSelect.h"
#include "tests/game/stage/CardTestSupport.h"

namespace grumo {
namespace {

class CardDeal : public test::CardStageFixture {
 protected:
  // Takes the dealt cards away at once, so the next deal starts clean.
  std::vector<int> DealAndClear() {
    cm->CardSpawn();
    std::vector<int> tools;
    for (auto& h : cm->frontCards) {
      tools.push_back(ToolOf(h));
      e.DestroyImmediate(h.get());
    }
    return tools;
  }
};

// The number of open tools picks the spawn points once, at start; one tool
// deals nothing and is loaded directly.
TEST_F(CardDeal, SpawnPointsFollowTheOpenTools) {
  struct Case {
    int open;
    size_t points;
  };
  for (const Case& c : {Case{1, 0}, Case{2, 2}, Case{3, 3}, Case{16, 3}}) {
    Log::ClearHistory();
    CGameManager* gm = StartStage(c.open);
    EXPECT_EQ(cm->cardPoints.size(), c.points) << c.open;
    EXPECT_EQ(LogHas("No Card Spawn"), c.points == 0) << c.open;
    EXPECT_EQ(gm->setCard, c.points > 0) << c.open;
    EXPECT_EQ(static_cast<size_t>(CountTagged("Card")), c.points) << c.open;
    EXPECT_EQ(gm->cardExist, c.points > 0) << c.open;
    // Without cards the first card's tool waits at the launch point.
    EXPECT_EQ(area->activeSelf(), c.points == 0) << c.open;
    if (c.points == 0) {
      EXPECT_EQ(shot->_choiceBullet.path, "templates/TestCard/Tool1");
    }
    for (GameObject* g : e.Roots())
      if (g->name == "GameManager" || g->name == "CardManager" || g->CompareTag("Card") ||
          g->name.rfind("Chapter", 0) == 0)
        e.Destroy(g);
    area->SetActive(false);
    Frames(1);
  }
}

// With two open tools both are dealt every time, in either order.
TEST_F(CardDeal, TwoOpenToolsAlwaysDealBoth) {
  StartStage(2);
  DealAndClear();
  Random::Seed(7);
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 40; ++i) {
    std::vector<int> hand = DealAndClear();
    ASSERT_EQ(std::multiset<int>(hand.begin(), hand.end()), (std::multiset<int>{1, 2}));
    orders.insert(hand);
  }
  EXPECT_EQ(orders.size(), 2u);
}

// A hand of three holds three different tools, and over many hands every
// open tool turns up about equally often (fixed seed: the counts are fixed).
TEST_F(CardDeal, HandsOfThreeAreDistinctAndEachOpenToolEquallyLikely) {
  for (int open : {3, 5, 16}) {
    StartStage(open);
    DealAndClear();
    Random::Seed(2024);
    const int hands = 3200;
    std::map<int, int> seen;
    for (int i = 0; i < hands; ++i) {
      std::vector<int> hand = DealAndClear();
      ASSERT_EQ(hand.size(), 3u);
      ASSERT_EQ(std::set<int>(hand.begin(), hand.end()).size(), 3u) << "a tool twice in one hand";
      for (int t : hand) {
        ASSERT_GE(t, 1);
        ASSERT_LE(t, open) << "a tool that is not open";
        ++seen[t];
      }
    }
    double expected = hands * 3.0 / open;
    ASSERT_EQ(seen.size(), static_cast<size_t>(open));
    // Six standard deviations at 16 open tools; a bias of one tool shows far beyond.
    for (auto [tool, count] : seen) EXPECT_NEAR(count, expected, expected * 0.15) << open << " open, tool " << tool;
    for (GameObject* g : e.Roots())
      if (g->name == "GameManager" || g->name == "CardManager" || g->name.rfind("Chapter", 0) == 0) e.Destroy(g);
    Frames(1);
  }
}

// An open tool whose card stands for no tool yet is never dealt; the deal
// says so once.
TEST_F(CardDeal, CardsOfUnbuiltToolsAreLeftOut) {
  StartStage(5, {3, 4});
  EXPECT_EQ(cm->cardPoints.size(), 3u);
  std::set<int> dealt;
  for (int i = 0; i < 30; ++i)
    for (int t : DealAndClear()) dealt.insert(t);
  EXPECT_EQ(dealt, (std::set<int>{1, 2, 5}));
  int lines = 0;
  for (const auto& l : Log::History())
    lines += l == "The cards of tools 3, 4 stand for no tool yet; dealing from the 3 built of the 5 open tools";
  EXPECT_EQ(lines, 1);
}

// Cards rise from their spawn points and are held once above the stop height.
TEST_F(CardDeal, CardsRiseAndStopAboveTheStopHeight) {
  StartStage(3);
  Seconds(1.5f);
  for (auto& h : cm->frontCards) {
    GameObject* card = h.get();
    ASSERT_TRUE(card);
    float y = card->transform().position().y;
    EXPECT_GT(y, kStopY);
    EXPECT_LT(y, kStopY + 0.2f);
    EXPECT_EQ(card->GetComponent<Rigidbody2D>()->velocity(), (Vec2{0, 0}));
  }
  float before = cm->frontCards[0]->transform().position().y;
  Seconds(1);
  EXPECT_FLOAT_EQ(cm->frontCards[0]->transform().position().y, before);
}

// A touch that begins on a card picks it when it is let go, even far from
// the card: the others are rejected, every card goes after two seconds and
// the picked tool is loaded.
TEST_F(CardDeal, TouchBeginningOnACardPicksItWhereverItEnds) {
  CGameManager* gm = StartStage(3);
  Seconds(1);
  GameObject* chosen = cm->frontCards[1].get();
  int tool = ToolOf(cm->frontCards[1]);
  PressWorld(chosen->transform().position());
  EXPECT_TRUE(cm->cardTouch);
  DragWorld({2.6f, 4.5f});
  Frames(1);
  ReleaseWorld({2.6f, 4.5f});
  EXPECT_FALSE(cm->cardTouch);
  EXPECT_FALSE(gm->cardExist);
  EXPECT_EQ(shot->_choiceBullet.path, "templates/TestCard/Tool" + std::to_string(tool));
  EXPECT_EQ(trigger->bulletIndex, tool);
  EXPECT_TRUE(area->activeSelf());
  ASSERT_EQ(cm->frontCards.size(), 2u);
  for (auto& h : cm->dealtCards)
    EXPECT_FALSE(h->GetComponent<Collider2D>()->enabled()) << "a second pick stays possible";
  Frames(1);
  EXPECT_EQ(chosen->GetComponent<Animator>()->currentState(), "Choice");
  for (auto& h : cm->frontCards) EXPECT_EQ(h->GetComponent<Animator>()->currentState(), "NoChoice");
  Seconds(1.85f);
  EXPECT_EQ(CountTagged("Card"), 3);
  Seconds(0.2f);
  EXPECT_EQ(CountTagged("Card"), 0);
}

// Pressing to aim during the cards' two seconds, a clear and a fail each take
// every card away at once.
TEST_F(CardDeal, AimClearAndFailRemoveEveryCardAtOnce) {
  enum class End { Aim, Clear, Fail };
  for (End end : {End::Aim, End::Clear, End::Fail}) {
    CGameManager* gm = StartStage(3);
    Seconds(1);
    if (end == End::Aim) {
      cm->frontCards[0]->GetComponent<CCardSelect>()->OnPointerDown({});
      cm->frontCards[0]->GetComponent<CCardSelect>()->OnPointerUp({});
      Seconds(0.5f);
      ASSERT_EQ(CountTagged("Card"), 3);
      trigger->PressAim();
    } else if (end == End::Clear) {
      gm->StageClear();
    } else {
      gm->StageFail();
    }
    Frames(1);
    EXPECT_EQ(CountTagged("Card"), 0) << static_cast<int>(end);
    for (GameObject* g : e.Roots())
      if (g->name == "GameManager" || g->name == "CardManager" || g->name.rfind("Chapter", 0) == 0) e.Destroy(g);
    trigger->isPressed = false;
    area->SetActive(false);
    for (GameObject* w : {clearWindow, failWindow}) w->SetActive(false);
    Frames(1);
  }
}

}  // namespace
}  // namespace grumo
