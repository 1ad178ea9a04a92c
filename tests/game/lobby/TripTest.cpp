/*
 * Checks the lobby's trip window and the flight that leads from it into a stage. Build wires a
 * CTripInfo by hand and starts the lobby, so a test stores its save values first, calls Build, and
 * then reads the rows back through Label, GrayLabel and Shown. The flight tests need no lobby:
 * they put markers and an icon into a bare engine, step it frame by frame and watch which marker
 * is on and which scene is asked for.
 */
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/lobby/CTripInfo.h"
#include "game/lobby/CTripPrefabDesPoses.h"
#include "game/lobby/CTripUIMove.h"
#include "game/lobby/CTripUIMoveEnd.h"
#include "game/presentation/Language.h"
#include "tests/game/lobby/LobbyTestSupport.h"
#include "tests/support/GameTest.h"

namespace grumo::test {
namespace {

// The trip window's rows, built in code: stages per chapter are
// {8, 10, 10, 12, 12, 14, 7} (the fixture's design table).
class TripTest : public LobbyFixture {
 protected:
  // The wiring waits in beforeStart so that the row lists are filled when the lobby starts. Store
  // the save values before calling this: the clear counts have already been read into _lastStages
  // when it returns.
  void Build() {
    beforeStart = [this] {
      GameObject* w = Window("_tripWindow");
      info = w->AddComponent<CTripInfo>();
      auto obj = [&](const std::string& n) { return Handle<GameObject>(engine->CreateObject(n, w)); };
      auto txt = [&](const std::string& n) {
        GameObject* o = engine->CreateObject(n, w);
        o->AddComponent<RectTransform>();
        return Handle<Text>(o->AddComponent<Text>());
      };
      for (int c = 1; c <= 7; ++c) {
        std::string s = std::to_string(c);
        info->_frames.push_back(obj("Row" + s));
        info->_unLockFrames.push_back(obj("Unlock" + s));
        info->_lockFrames.push_back(obj("Lock" + s));
        info->_startButtons.push_back(obj("Start" + s));
        info->_startButtonGrays.push_back(obj("StartGray" + s));
        GameObject* g = engine->CreateObject("Gauge" + s, w);
        g->AddComponent<RectTransform>();
        info->_stageGauges.push_back(Handle<Image>(g->AddComponent<Image>()));
        info->_stageGaugeTexts.push_back(txt("GaugeText" + s));
        info->_stageTexts.push_back(txt("Label" + s));
        info->_stageGrayTexts.push_back(txt("GrayLabel" + s));
        info->_chapterNumTexts.push_back(txt("Num" + s));
        info->_chapterNameTexts.push_back(txt("Name" + s));
        // Chapter 1 has no unlock button and no mission, so these three lists begin at chapter 2:
        // chapter c sits at c - 2, and chapter 7 at index 5.
        if (c >= 2) {
          info->_unLockButtons.push_back(obj("UnlockButton" + s));
          info->_unLockButtonGrays.push_back(obj("UnlockGray" + s));
          info->_missonNameTexts.push_back(txt("Mission" + s));
        }
      }
      info->_chapterNum01 = {{"제1장", "Chapter 1"}};
      info->_chapterName07 = {{"구름 위 성", "Castle in the Clouds"}};
      info->_missonName = {{"모두 클리어", "Clear them all"}};
    };
    StartLobby();
    // This lobby's design table names stages of every chapter; the shipped
    // content's own (Trip scenarios) decides which it holds.
    info->chapterReady.assign(7, true);
    info->TripTextRefresh();
  }
  std::string Label(int c) { return info->_stageTexts[c - 1]->text(); }
  std::string GrayLabel(int c) { return info->_stageGrayTexts[c - 1]->text(); }
  bool Shown(const std::vector<Handle<GameObject>>& v, int i) { return v[i]->activeSelf(); }
  CTripInfo* info = nullptr;
};

// The arguments are chapter, stages cleared and chapter length. The label names the stage after
// the last cleared one and turns to Hard Mode once the count reaches the length, so 9 of 10 still
// names stage 10.
TEST(TripLabelTest, NextStageOrHardMode) {
  EXPECT_EQ(CTripInfo::StageLabel(2, 3, 10), "Stage 2-4");
  EXPECT_EQ(CTripInfo::StageLabel(1, 0, 8), "Stage 1-1");
  EXPECT_EQ(CTripInfo::StageLabel(2, 9, 10), "Stage 2-10");
  EXPECT_EQ(CTripInfo::StageLabel(2, 10, 10), "Hard Mode");
}

// A stored 20 in a chapter of 8 stages comes back as 8, while 3 of 10 stays as it is.
TEST_F(TripTest, ClearCountersAreCappedAtTheChapterLength) {
  Set("rdChapterClearCount1", 20);
  Set("rdChapterClearCount2", 3);
  Build();
  EXPECT_EQ(info->_lastStages, (std::vector<int>{8, 3, 0, 0, 0, 0, 0}));
}

// One save state and what the rows must show for it. The gauge is stages cleared over chapter
// length with one decimal: 5 of 12 gives 41.7%, and a count of 12 in chapter 1 is first cut to 8,
// giving 100.0%. The unlock is ready when the newest open chapter is fully cleared.
struct RowCase {
  const char* what;
  int open;
  std::vector<int> clears;  // per chapter
  int hearts;
  std::vector<std::string> labels;  // of the open rows, on the usable or the gray button
  std::string gauge;                // of the newest row, "" when none is written
  bool unlockReady;
};

TEST_F(TripTest, RowsShowTheNextStageTheNewestGaugeAndTheLockedRow) {
  const RowCase cases[] = {
      {"first run", 1, {0}, 5, {"Stage 1-1"}, "0.0%", false},
      {"newest part-way", 2, {8, 3}, 5, {"Hard Mode", "Stage 2-4"}, "30.0%", false},
      {"newest fully cleared", 2, {8, 10}, 5, {"Hard Mode", "Hard Mode"}, "100.0%", true},
      {"capped counter", 1, {12}, 5, {"Hard Mode"}, "100.0%", true},
      {"thirds", 4, {8, 10, 10, 5}, 5, {"Hard Mode", "Hard Mode", "Hard Mode", "Stage 4-6"}, "41.7%", false},
      {"no hearts", 2, {8, 0}, 0, {"Hard Mode", "Stage 2-1"}, "0.0%", false},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts over with a new engine, because its save values must be in place before the
    // lobby starts. The info pointer of the previous case is stale until Build sets it again.
    engine.reset();
    LobbyFixture::SetUp();
    Set("gdOpenChapters", c.open);
    for (size_t i = 0; i < c.clears.size(); ++i) Set("rdChapterClearCount" + std::to_string(i + 1), c.clears[i]);
    Build();
    Set("gdHeartCount", c.hearts);
    timer->currentHeart = c.hearts;
    // Empties the log, so the three lines counted below come from this refresh alone.
    Log::Drain();
    info->TripInfoRefresh();
    bool grey = c.hearts < 1;
    for (int i = 0; i < c.open; ++i) {
      // Without hearts the gray button takes the place of the usable one, and its own text carries
      // the label.
      EXPECT_EQ(grey ? GrayLabel(i + 1) : Label(i + 1), c.labels[static_cast<size_t>(i)]) << i;
      EXPECT_EQ(Shown(info->_startButtons, i), !grey);
      EXPECT_EQ(Shown(info->_startButtonGrays, i), grey);
      EXPECT_TRUE(Shown(info->_frames, i));
      EXPECT_TRUE(Shown(info->_unLockFrames, i));
      EXPECT_FALSE(Shown(info->_lockFrames, i));
    }
    EXPECT_EQ(info->_stageGaugeTexts[c.open - 1]->text(), c.gauge);
    // The next chapter's row shows locked, the ones after it not at all.
    EXPECT_TRUE(Shown(info->_frames, c.open));
    EXPECT_FALSE(Shown(info->_unLockFrames, c.open));
    EXPECT_TRUE(Shown(info->_lockFrames, c.open));
    for (int i = c.open + 1; i < 7; ++i) EXPECT_FALSE(Shown(info->_frames, i));
    // The unlock lists start at chapter 2, so the locked chapter open + 1 is found at open - 1:
    // with 2 open, chapter 3 is at index 1.
    EXPECT_EQ(Shown(info->_unLockButtons, c.open - 1), c.unlockReady);
    EXPECT_EQ(Shown(info->_unLockButtonGrays, c.open - 1), !c.unlockReady);
    auto log = Log::Drain();
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "openChapters " + std::to_string(c.open));
  }
}

// With seven chapters open there is no next one to unlock, so the refresh must leave the gauge and
// the unlock button of chapter 7 alone. The text and the state set by hand would reveal a write.
TEST_F(TripTest, AllChaptersOpenMeansNoLockedRowAndNoGauge) {
  Set("gdOpenChapters", 7);
  Set("rdChapterClearCount7", 2);
  Build();
  info->_stageGaugeTexts[6]->SetText("untouched");
  info->_unLockButtons[5]->SetActive(true);
  info->TripInfoRefresh();
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(Shown(info->_frames, i));
  EXPECT_EQ(Label(7), "Stage 7-3");
  EXPECT_EQ(info->_stageGaugeTexts[6]->text(), "untouched");
  EXPECT_TRUE(Shown(info->_unLockButtons, 5)) << "the pairs keep their last state";
}

TEST_F(TripTest, CaptionsFollowTheLanguage) {
  Set("gdCountry", 0);
  Build();
  EXPECT_EQ(info->_chapterNumTexts[0]->text(), "제1장");
  EXPECT_EQ(info->_missonNameTexts[5]->text(), "모두 클리어");
  Set("gdCountry", 1);
  info->TripTextRefresh();
  EXPECT_EQ(info->_chapterNumTexts[0]->text(), "Chapter 1");
  EXPECT_EQ(info->_chapterNameTexts[6]->text(), "Castle in the Clouds");
  for (auto& m : info->_missonNameTexts) EXPECT_EQ(m->text(), "Clear them all");
  ChangeLanguage(*engine, 0);  // the switch alone redraws the rows
  EXPECT_EQ(info->_chapterNameTexts[6]->text(), "구름 위 성");
}

TEST_F(TripTest, UnlockOpensTheChapterAndRedrawsTheRows) {
  Set("rdChapterClearCount1", 8);
  Build();
  menu->TripUnlock(2);
  EXPECT_EQ(I("gdOpenChapters"), 2);
  EXPECT_TRUE(Shown(info->_unLockFrames, 1));
  EXPECT_TRUE(Shown(info->_lockFrames, 2));
  EXPECT_EQ(Label(2), "Stage 2-1");
  EXPECT_EQ(Sounds(), std::vector<std::string>{"buttonSound2"});
}

// The stored count, the running timer and the text on screen must all drop from 5 to 4 together.
TEST_F(TripTest, StartingATripStoresTheChapterAndSpendsOneHeart) {
  Build();
  menu->TripStartButtonClick(3);
  EXPECT_EQ(I("Chapter"), 3);
  EXPECT_EQ(I("gdHeartCount"), 4);
  EXPECT_EQ(timer->currentHeart, 4);
  EXPECT_EQ(heartText->text(), "4 / 5");
  EXPECT_EQ(Sounds(), std::vector<std::string>{"buttonSound1"});
}

// --- the flight --------------------------------------------------------------------

TEST(TripFlightTest, TheIconIsSmallAtBothEndsAndLargestMidway) {
  // Each pair is a position on a flight from 0 to 10 and its scale. The scale grows evenly from
  // 0.8 to 1.8 at the middle and shrinks again: 2.5 is halfway to the middle, so 0.8 + 0.5 = 1.3.
  const float cases[][2] = {{0, 0.8f}, {5, 1.8f}, {10, 0.8f}, {2.5f, 1.3f}, {7.5f, 1.3f}};
  for (auto& c : cases) EXPECT_NEAR(CTripUIMove::ScaleAt(c[0], 0, 10), c[1], 1e-5) << c[0];
  EXPECT_NEAR(CTripUIMove::ScaleAt(-3, 0, -6), 1.8f, 1e-5) << "downward flights too";
  // A flight of no length has no middle to measure from and keeps the small scale.
  EXPECT_FLOAT_EQ(CTripUIMove::ScaleAt(4, 4, 4), 0.8f);
}

// Three inactive markers at (1, 5), (2, 6) and (3, 7), and an icon that sets out from the origin.
// The scene builder only notes the requested name and reports success, so a load of Play is seen
// without its content.
class TripArrivalTest : public test::GameTest {
 protected:
  void SetUp() override {
    e.SetSceneBuilder([this](Engine&, const std::string& name) {
      loaded.push_back(name);
      return true;
    });
    GameObject* markers = e.CreateObject("Destinations");
    poses = markers->AddComponent<CTripPrefabDesPoses>();
    e.DontDestroyOnLoad(markers);  // kept through the load so the test can look at it
    for (int c = 1; c <= 3; ++c) {
      GameObject* m = e.CreateObject("Destination" + std::to_string(c), markers);
      m->tag = "TripPrefabDesPos";
      m->transform().SetPosition({static_cast<float>(c), 4.f + static_cast<float>(c)});
      m->AddComponent<CircleCollider2D>()->SetTrigger(true);
      m->AddComponent<CTripUIMoveEnd>();
      m->SetActive(false);
      poses->_tripPrefabDesPoses.push_back(Handle<GameObject>(m));
    }
  }
  GameObject* Icon(const std::string& tag) {
    GameObject* icon = e.CreateObject("Icon");
    icon->tag = tag;
    icon->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    icon->AddComponent<CircleCollider2D>();
    icon->AddComponent<CTripUIMove>();
    return icon;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) e.Tick(1.0f / 60);
  }
  Engine e;
  CTripPrefabDesPoses* poses = nullptr;
  std::vector<std::string> loaded;
};

TEST_F(TripArrivalTest, OnlyTheChosenMarkerIsOn) {
  poses->TripDesPosOn(2);
  poses->TripDesPosOn(3);
  EXPECT_FALSE(poses->_tripPrefabDesPoses[0]->activeSelf());
  EXPECT_FALSE(poses->_tripPrefabDesPoses[1]->activeSelf());
  EXPECT_TRUE(poses->_tripPrefabDesPoses[2]->activeSelf());
}

TEST_F(TripArrivalTest, TheIconFliesToTheMarkerInAboutASecondAndLoadsPlay) {
  poses->TripDesPosOn(2);
  // Held by handle because the icon is destroyed on arrival and the handle then reads null. The
  // raw move pointer is usable only until that moment.
  Handle<GameObject> icon(Icon("TripPrefab"));
  Frames(1);
  auto* move = icon->GetComponent<CTripUIMove>();
  EXPECT_EQ(move->desPos.get(), poses->_tripPrefabDesPoses[1].get());
  EXPECT_EQ(move->moveDir, (Vec2{2, 6}));
  // With the first frame this makes 31 frames, about 0.52 s and so near the peak of 1.8. The 45
  // that follow bring the total to about 1.27 s, past the arrival.
  Frames(30);
  ASSERT_TRUE(icon.get());
  EXPECT_GT(move->currentScale, 1.6f) << "near the middle of the way";
  Frames(45);
  EXPECT_FALSE(icon.get()) << "the icon is gone on arrival";
  EXPECT_FALSE(poses->_tripPrefabDesPoses[1]->activeSelf());
  EXPECT_EQ(loaded, std::vector<std::string>{"Play"});
}

TEST_F(TripArrivalTest, OtherObjectsPassTheArrivalPoint) {
  poses->TripDesPosOn(1);
  Handle<GameObject> icon(Icon("Untagged"));
  // 120 frames are 2 s, twice the time a flight takes, so an arrival would have happened by now if
  // the tag did not matter.
  Frames(120);
  EXPECT_TRUE(icon.get());
  EXPECT_TRUE(poses->_tripPrefabDesPoses[0]->activeSelf());
  EXPECT_TRUE(loaded.empty());
}

}  // namespace
}  // namespace grumo::test
