/*
 * Checks how saved progress decides what a new stage controller sets up: the stage and its label,
 * the number of throws and the help panels. Progress goes in through PlayerPrefs and must be
 * written before BuildManager, because the choice is made while the controller wakes inside that
 * call. The stage path, label and throw count can be read straight after it, while the enemy list
 * and the visible panels need frames to run first. Tests that build several controllers destroy
 * the old objects and tick once before the next round.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "tests/game/stage/StageTestSupport.h"

namespace grumo {
namespace {

struct PathCase {
  int chapter, clearCount, lastStage, randomStage;
  const char* path;
  const char* name;
};

// Below lastStage the next stage is clearCount + 1, so 4 cleared gives Stage5 and 11 of 12 still
// gives the regular Stage12. From 12 of 12 on, randomStage picks the file, and a count far past
// the end (40) behaves the same. The regular cases pass 0 for randomStage because it has no part
// in their path.
TEST(StagePath, RegularStagesInOrderThenRandomHardStages) {
  for (const PathCase& c : {
           PathCase{1, 0, 8, 0, "Stage/Chapter1/Stage1", "1-1"},
           PathCase{2, 4, 10, 0, "Stage/Chapter2/Stage5", "2-5"},
           PathCase{3, 11, 12, 0, "Stage/Chapter3/Stage12", "3-12"},
           PathCase{3, 12, 12, 3, "Stage/Chapter3/RandomStage3", "Hard"},
           PathCase{3, 40, 12, 5, "Stage/Chapter3/RandomStage5", "Hard"},
       }) {
    EXPECT_EQ(CGameManager::StagePathFor(c.chapter, c.clearCount, c.lastStage, c.randomStage), c.path);
    EXPECT_EQ(CGameManager::StageNameFor(c.chapter, c.clearCount, c.lastStage), c.name);
  }
}

class StageChoice : public test::StageFixture {
 protected:
  // The label is handed over in the setup callback because its text is written while the
  // controller wakes; setting it on the returned controller would be too late.
  CGameManager* Play(int chapter, int clearCount) {
    PlayerPrefs::SetInt("Chapter", chapter);
    PlayerPrefs::SetInt("rdChapterClearCount" + std::to_string(chapter), clearCount);
    label = e.CreateObject("StageText")->AddComponent<Text>();
    return BuildManager([this](CGameManager& gm) { gm._stageText = Ref<Text>(label); });
  }
  bool Built(const std::string& name) const { return e.Find(name) != nullptr; }
  Text* label = nullptr;
};

// Chapter 3 has 12 regular stages: with 4 cleared the fifth is built and named.
TEST_F(StageChoice, BuildsTheNextRegularStageAndCountsThePlay) {
  CGameManager* gm = Play(3, 4);
  EXPECT_TRUE(Built("Chapter3Stage5"));
  EXPECT_EQ(label->text(), "3-5");
  EXPECT_EQ(gm->stagePath, "Stage/Chapter3/Stage5");
  EXPECT_EQ(gm->lastStage, 12);
  EXPECT_EQ(PlayerPrefs::GetInt("rdChapterPlayCount3"), 1);
  EXPECT_FALSE(PlayerPrefs::GetString("gdDate").empty());
  // The enemy list is read after a frame. Three is the number of Grumos the fixture writes into
  // this stage file.
  Frames(1);
  EXPECT_EQ(gm->currentEnemies.size(), 3u);
}

// Every regular stage cleared: one of the five random stages, named "Hard",
// and every one of them turns up over enough plays.
TEST_F(StageChoice, ClearedChapterPlaysRandomHardStages) {
  // The fixed seed gives the same draws on every run, so the check for all five stages cannot pass
  // one time and fail the next.
  Random::Seed(7);
  std::set<std::string> seen;
  for (int play = 0; play < 60; ++play) {
    PlayerPrefs::SetInt("Chapter", 3);
    PlayerPrefs::SetInt("rdChapterClearCount3", 12);
    CGameManager* gm = BuildManager();
    seen.insert(gm->stagePath);
    e.Destroy(gm->gameObject());
    // The fixture names its random stages Chapter3RandomStage1 to 5, so the prefix finds whichever
    // was built. Left in place, they would pile up over the sixty rounds.
    for (GameObject* g : e.Roots())
      if (g->name.rfind("Chapter3", 0) == 0) e.Destroy(g);
    Frames(1);
  }
  EXPECT_EQ(seen.size(), 5u);
  for (const std::string& p : seen) EXPECT_EQ(p.rfind("Stage/Chapter3/RandomStage", 0), 0u) << p;
  EXPECT_EQ(PlayerPrefs::GetInt("rdChapterPlayCount3"), 60);
}

TEST_F(StageChoice, HardStageLabel) {
  Play(3, 12);
  EXPECT_EQ(label->text(), "Hard");
}

struct ThrowCase {
  int level, throws;
};

// The level counts from 1 into the fixture's throw table {3, 4, 5, 6}: level 3 reads the third
// entry, 5, and level 4 the last, 6.
TEST_F(StageChoice, ThrowsComeFromThePlayerLevel) {
  for (const ThrowCase& c : {ThrowCase{1, 3}, ThrowCase{3, 5}, ThrowCase{4, 6}}) {
    PlayerPrefs::SetInt("gdPlayerLevel", c.level);
    CGameManager* gm = BuildManager();
    EXPECT_EQ(gm->_maxShotCount, c.throws) << "level " << c.level;
    e.Destroy(gm->gameObject());
    Frames(1);
  }
}

// The throw tutorial shows on the first two stages of chapter 1 only; the
// zoom tutorial once a second tool is open and until it was dismissed.
TEST_F(StageChoice, TutorialPanelsByProgress) {
  struct Case {
    int chapter, cleared, openTools, zoomState;
    bool throwPanel, zoomPanel;
  };
  // With 0 or 1 stages cleared the player is on stage 1 or 2, where the throw help is due; 2
  // cleared or another chapter rules it out. The zoom help needs at least two open tools and a
  // state below 2: one tool with state 0 gives none, two tools with state 1 do, and state 2 means
  // dismissed.
  for (const Case& c : {Case{1, 0, 1, 0, true, false}, Case{1, 1, 2, 1, true, true}, Case{1, 2, 2, 2, false, false},
                        Case{3, 0, 3, 0, false, true}}) {
    GameObject* throwPanel = e.CreateObject("TutorialThrow");
    GameObject* zoomPanel = e.CreateObject("TutorialZoom");
    throwPanel->SetActive(false);
    zoomPanel->SetActive(false);
    PlayerPrefs::SetInt("Chapter", c.chapter);
    PlayerPrefs::SetInt("rdChapterClearCount" + std::to_string(c.chapter), c.cleared);
    PlayerPrefs::SetInt("gdOpenTools", c.openTools);
    PlayerPrefs::SetInt("gdTutorialMenu6", c.zoomState);
    CGameManager* gm = BuildManager([&](CGameManager& g) {
      g._tutorialThrow = Handle<GameObject>(throwPanel);
      g._tutorialZoom = Handle<GameObject>(zoomPanel);
    });
    // The due flags are checked instead of the panels, which stay hidden until the start banner is
    // over.
    EXPECT_EQ(gm->throwHelpDue, c.throwPanel) << c.chapter << "-" << c.cleared;
    EXPECT_EQ(gm->zoomHelpDue, c.zoomPanel) << c.chapter << "-" << c.cleared;
    for (GameObject* g : {gm->gameObject(), throwPanel, zoomPanel}) e.Destroy(g);
    Frames(1);
  }
}

// The due panels wait for the start banner, then come one after the other:
// the zoom help only once the throw help has been closed.
TEST_F(StageChoice, HelpPanelsFollowTheBannerOneAfterTheOther) {
  GameObject* throwPanel = e.CreateObject("TutorialThrow");
  GameObject* zoomPanel = e.CreateObject("TutorialZoom");
  throwPanel->SetActive(false);
  zoomPanel->SetActive(false);
  // One stage cleared, two tools open and the zoom help not dismissed make both panels due, so
  // their order can be tested.
  PlayerPrefs::SetInt("Chapter", 1);
  PlayerPrefs::SetInt("rdChapterClearCount1", 1);
  PlayerPrefs::SetInt("gdOpenTools", 2);
  PlayerPrefs::SetInt("gdTutorialMenu6", 1);
  CGameManager* gm = BuildManager([&](CGameManager& g) {
    g._tutorialThrow = Handle<GameObject>(throwPanel);
    g._tutorialZoom = Handle<GameObject>(zoomPanel);
  });
  // Stops 0.2 s before the banner ends; the 0.4 s below then lands 0.2 s after it, clear of frame
  // rounding on both sides.
  Seconds(gm->_bannerTime - 0.2f);
  EXPECT_FALSE(throwPanel->activeSelf()) << "the banner first";
  EXPECT_FALSE(zoomPanel->activeSelf());
  Seconds(0.4f);
  EXPECT_TRUE(throwPanel->activeSelf());
  EXPECT_FALSE(zoomPanel->activeSelf()) << "never on top of each other";
  // Waiting alone must not bring the second panel.
  Seconds(3);
  EXPECT_FALSE(zoomPanel->activeSelf());
  // Hiding the panel is the whole signal: the controller sees that it is no longer active, without
  // being called.
  throwPanel->SetActive(false);  // the player closes it
  Frames(2);
  EXPECT_TRUE(zoomPanel->activeSelf());
}

}  // namespace
}  // namespace grumo
