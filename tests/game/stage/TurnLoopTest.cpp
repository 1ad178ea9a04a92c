#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/tools/CBulletCommon.h"
#include "game/tools/CBulletMain.h"
#include "game/tools/SubBullets.h"
#include "tests/game/stage/StageTestSupport.h"

namespace grumo {
namespace {

class TurnLoop : public test::StageFixture {
 protected:
  CGameManager* Start(const std::function<void(CGameManager&)>& setup = {}) {
    CGameManager* gm = BuildManager(setup);
    Frames(1);
    return gm;
  }
  Rigidbody2D* GrumoBody(CGameManager* gm, size_t i) { return gm->currentEnemies.at(i)->GetComponent<Rigidbody2D>(); }
  // Press and release on the touch area with the aim of the last frame.
  GameObject* Throw() {
    trigger->PressAim();
    Frames(1);
    trigger->ReleaseAim();
    GameObject* tool = shot->lastShot.get();
    Frames(1);
    return tool;
  }
};

TEST_F(TurnLoop, StartListsGrumosShowsThrowsAndLoadsTheFirstTool) {
  CGameManager* gm = Start();
  EXPECT_EQ(gm->currentEnemies.size(), 2u);
  EXPECT_EQ(gm->_maxShotCount, 3);
  EXPECT_FALSE(gm->setCard);
  EXPECT_TRUE(area->activeSelf());
  EXPECT_EQ(trigger->bulletIndex, 1);
  EXPECT_EQ(gm->StateName(), "loaded");
}

// The fail comes at the first of 2, 4, 6, 8, 10 s after the last turn at which
// no Grumo moves, and at 12 s at the latest.
TEST_F(TurnLoop, FailWaitsForTheGrumosToRest) {
  struct Case {
    float movesFor, failsAt;
  };
  for (const Case& c : {Case{0, 2}, Case{3, 4}, Case{5.5f, 6}, Case{9, 10}, Case{11, 12}, Case{100, 12}}) {
    CGameManager* gm = Start();
    gm->_maxShotCount = 0;
    Rigidbody2D* body = GrumoBody(gm, 1);
    if (c.movesFor > 0) body->SetVelocity({0.5f, 0});
    double begin = Time::time;
    gm->TurnCheck();
    while (!gm->stageFailed && Time::time - begin < 14) {
      if (Time::time - begin >= c.movesFor) body->SetVelocity({0, 0});
      Frames(1);
    }
    EXPECT_TRUE(gm->stageFailed) << c.movesFor;
    EXPECT_NEAR(Time::time - begin, c.failsAt, 0.05) << "moving for " << c.movesFor;
    EXPECT_TRUE(failWindow->activeSelf());
    failWindow->SetActive(false);
    for (GameObject* g : e.Roots())
      if (g->name == "GameManager" || g->name.rfind("Chapter1", 0) == 0) e.Destroy(g);
    Frames(1);
  }
  EXPECT_EQ(PlayerPrefs::GetInt("rdChapterFailCount1"), 6);
}

TEST_F(TurnLoop, LastGrumoDyingWhileWaitingClearsInsteadOfFailing) {
  CGameManager* gm = Start();
  gm->_maxShotCount = 0;
  GrumoBody(gm, 0)->SetVelocity({0.5f, 0});
  gm->TurnCheck();
  Seconds(3);
  EXPECT_EQ(gm->StateName(), "waiting");
  while (!gm->currentEnemies.empty()) gm->RemoveEnemy(gm->currentEnemies.front().get());
  gm->StageClearCheck();
  Seconds(12);
  EXPECT_TRUE(gm->stageCleared);
  EXPECT_FALSE(gm->stageFailed);
  EXPECT_TRUE(clearWindow->activeSelf());
  EXPECT_FALSE(failWindow->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetInt("rdChapterClearCount1"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("rdChapterFailCount1"), 0);
}

TEST_F(TurnLoop, ClearAfterTheFailWindowStillCountsOnce) {
  CGameManager* gm = Start();
  gm->_maxShotCount = 0;
  gm->TurnCheck();
  gm->TurnCheck();  // a second report of the same last turn starts no second wait
  Seconds(2.5f);
  ASSERT_TRUE(gm->stageFailed);
  gm->currentEnemies.clear();
  gm->StageClearCheck();
  gm->StageClearCheck();  // the last Grumo's death reported twice
  EXPECT_EQ(PlayerPrefs::GetInt("rdChapterClearCount1"), 1) << "saved at once";
  Seconds(1.1f);
  EXPECT_TRUE(clearWindow->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetInt("rdChapterClearCount1"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("rdChapterFailCount1"), 1);
  EXPECT_EQ(gm->StateName(), "cleared");
}

// A tool removed while cards are on show reports no turn end; otherwise the
// removal loads the next tool and sends the thrower walking.
TEST_F(TurnLoop, RemovalWithCardsOnShowEndsNoTurn) {
  CGameManager* gm = Start();
  GameObject* tool = Throw();
  ASSERT_TRUE(tool);
  EXPECT_EQ(gm->_maxShotCount, 2);
  EXPECT_EQ(gm->savedBullet.get(), tool);
  EXPECT_FALSE(area->activeSelf());
  gm->cardExist = true;
  tool->GetComponent<CBulletCommon>()->DestroyBullet();
  EXPECT_TRUE(LogHas("카드가 나와있는데 또 턴 체크라니?"));
  EXPECT_FALSE(area->activeSelf());
  EXPECT_FALSE(gm->chickMoveOn);

  gm->cardExist = false;
  Frames(1);
  GameObject* second = Throw();
  ASSERT_TRUE(second);
  second->GetComponent<CBulletCommon>()->DestroyBullet();
  EXPECT_TRUE(area->activeSelf());
  EXPECT_TRUE(gm->chickMoveOn);
  EXPECT_EQ(gm->_maxShotCount, 1);
}

TEST_F(TurnLoop, TurnEndButtonRemovesTheToolAndOffersTheNext) {
  CGameManager* gm = Start();
  GameObject* tool = Throw();
  ASSERT_TRUE(tool);
  turnEnd->SetActive(true);
  gm->TurnEnd();
  Frames(1);
  EXPECT_EQ(gm->savedBullet.get(), nullptr);
  EXPECT_FALSE(turnEnd->activeSelf());
  EXPECT_TRUE(area->activeSelf());
}

// The turn-end button asks the tool in play. Without an answer of its own the
// tool is removed; a split tool loses its pieces and goes with the last of
// them (never directly, so one piece short of its count leaves it in play); a
// marking tool goes at once and takes its marks along.
TEST_F(TurnLoop, TurnEndEndsEachKindOfToolItsWay) {
  struct Case {
    const char* tool;
    const char* sub;
    int subs;
    bool toolGoes;
  };
  for (const Case& c : {Case{"templates/Test/Stone", nullptr, 0, true},
                        Case{"templates/Test/Splitter", "templates/Test/Piece", 2, true},
                        Case{"templates/Test/Splitter", "templates/Test/Piece", 1, false},
                        Case{"templates/Test/Splitter", nullptr, 0, true},
                        Case{"templates/Test/Marker", "templates/Test/Mark", 3, true}}) {
    std::string what = std::string(c.tool) + " with " + std::to_string(c.subs);
    CGameManager* gm = Start([&](CGameManager& g) { g._firstCardBullet = {c.tool, Template::Load(c.tool)}; });
    GameObject* tool = Throw();
    ASSERT_TRUE(tool) << what;
    std::vector<Handle<GameObject>> subs;
    for (int i = 0; i < c.subs; ++i) {
      subs.emplace_back(Instantiate(Template::Load(c.sub).get(), {static_cast<float>(i), 2}));
      AddSubBullet(subs.back().get());
    }
    EXPECT_EQ(gm->subBullets.size(), static_cast<size_t>(c.subs)) << what;
    Frames(1);
    gm->TurnEnd();
    Frames(1);
    EXPECT_TRUE(gm->subBullets.empty()) << what;
    for (const auto& s : subs) EXPECT_FALSE(s.get()) << what << " keeps a secondary object";
    EXPECT_EQ(gm->savedBullet.get() == nullptr, c.toolGoes) << what;
    EXPECT_EQ(area->activeSelf(), c.toolGoes) << what << ": the next tool is offered when the tool goes";
    if (GameObject* left = gm->savedBullet.get()) {
      EXPECT_EQ(left->GetComponent<CBulletMain>()->subBulletCount, 1) << what;
      EXPECT_FALSE(left->GetComponent<CBulletCommon>()->removed()) << what << ": removed by the default answer";
    }
    EXPECT_EQ(gm->_maxShotCount, 2);
    for (GameObject* g : e.Roots())
      if (g->name == "GameManager" || g->name.rfind("Chapter1", 0) == 0 || g->name == "Splitter") e.Destroy(g);
    Frames(1);
  }
}

struct HeartCase {
  int hearts;
  bool testMode, usable;
};

TEST_F(TurnLoop, RestartButtonsTurnGreyWithoutHearts) {
  for (const HeartCase& c : {HeartCase{0, false, false}, HeartCase{2, false, true}, HeartCase{0, true, true}}) {
    PlayerPrefs::SetInt("gdHeartCount", c.hearts);
    CGameManager* gm = Start([&](CGameManager& g) { g._testMode = c.testMode; });
    for (size_t i = 0; i < restart.size(); ++i) {
      EXPECT_EQ(restart[i]->activeSelf(), c.usable) << c.hearts << " hearts, button " << i;
      EXPECT_EQ(restartGray[i]->activeSelf(), !c.usable) << c.hearts << " hearts, grey " << i;
    }
    e.Destroy(gm->gameObject());
    Frames(1);
  }
}

TEST_F(TurnLoop, ClearingTheLastRegularStageHidesTheNextButton) {
  PlayerPrefs::SetInt("rdChapterClearCount1", 7);  // stage 8 of 8
  CGameManager* gm = Start();
  gm->StageClear();
  Seconds(1.1f);
  EXPECT_FALSE(restart[0]->activeSelf());
  EXPECT_FALSE(restartGray[0]->activeSelf());
  EXPECT_TRUE(restart[1]->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetInt("rdChapterClearCount1"), 8);
}

// The clear is saved the moment the last Grumo dies; its window waits a
// second so the death and the material's flight can be seen. The stage's own
// controls are put away at once, and the turn-end button of a tool still in
// flight does not come back above the window.
TEST_F(TurnLoop, TheClearSavesAtOnceAndItsWindowFollowsWithNothingOfTheStageLiveAboveIt) {
  CGameManager* gm = Start();
  GameObject* zoom = e.CreateObject("ZoomButton");
  gm->_stageInterface.emplace_back(zoom);
  GameObject* tool = Throw();
  ASSERT_TRUE(tool);
  gm->TurnEndButton(true);
  gm->currentEnemies.clear();
  gm->StageClearCheck();
  EXPECT_EQ(PlayerPrefs::GetInt("rdChapterClearCount1"), 1);
  EXPECT_FALSE(clearWindow->activeSelf());
  EXPECT_FALSE(gm->_turnEndButton.get()->activeSelf());
  EXPECT_FALSE(zoom->activeSelf());
  Seconds(0.8f);
  EXPECT_FALSE(clearWindow->activeSelf()) << "the death and the drop's flight first";
  gm->TurnEndButton(true);  // the flying tool's timer
  Seconds(0.3f);
  EXPECT_TRUE(clearWindow->activeSelf());
  EXPECT_FALSE(gm->_turnEndButton.get()->activeSelf());
}

TEST_F(TurnLoop, RestartSpendsAHeartAndReloadsThePlayScene) {
  CGameManager* gm = Start();
  int hearts = PlayerPrefs::GetInt("gdHeartCount");
  gm->RestartGame();
  EXPECT_EQ(PlayerPrefs::GetInt("gdHeartCount"), hearts - 1);
  EXPECT_TRUE(e.sceneLoadPending());
}

TEST_F(TurnLoop, TestModeUsesItsOwnStageToolsAndThrowsAndSavesNothing) {
  PlayerPrefs::SetInt("gdToolLevel5", 9);
  int hearts = PlayerPrefs::GetInt("gdHeartCount");
  CGameManager* gm = Start([this](CGameManager& g) {
    g._testMode = true;
    g._testModeStage = {"templates/Test/TestStage", Template::Load("templates/Test/TestStage")};
    g._testModeOpenTools = 5;
    g._testModeToolLevels = 3;
    g._testModeThrowCount = 7;
  });
  EXPECT_TRUE(e.Find("TestStage"));
  EXPECT_EQ(gm->openTools, 5);
  EXPECT_EQ(gm->_maxShotCount, 7);
  EXPECT_EQ(gm->chapter, 0);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(PlayerPrefs::GetInt("gdToolLevel" + std::to_string(i)), 3) << i;
  EXPECT_EQ(PlayerPrefs::GetInt("gdToolLevel5"), 9);
  EXPECT_EQ(PlayerPrefs::GetInt("rdChapterPlayCount1"), 0);
  gm->StageClear();
  gm->RestartGame();
  EXPECT_EQ(PlayerPrefs::GetInt("rdChapterClearCount1"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("gdHeartCount"), hearts);
}

}  // namespace
}  // namespace grumo
