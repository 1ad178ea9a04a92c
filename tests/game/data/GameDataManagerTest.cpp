#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SystemInfo.h"
#include "game/data/CGameDataManager.h"
#include "game/services/AchievementIds.h"
#include "game/services/GameServices.h"
#include "tests/support/GameTest.h"

namespace grumo {
namespace {

// Records what the game reports to the game-services platform.
class FakeServices : public GameServices {
 public:
  std::vector<std::pair<std::string, double>> reports;
  void Activate() override {}
  bool activated() const override { return true; }
  void Authenticate(std::function<void(bool)> cb) override { cb(true); }
  void ReportProgress(const std::string& id, double p) override { reports.emplace_back(id, p); }
  void ShowAchievementsUI() override {}
  std::vector<AchievementState> Achievements() const override { return {}; }
};

// Stands in for the stage's material collector.
class FakeCollector : public Component {
  ENG_COMPONENT(FakeCollector)
 public:
  std::vector<int> _pickupMtrls;

 private:
  static void Reflect(TypeBuilder<FakeCollector>& t) { t.field("_pickupMtrls", &FakeCollector::_pickupMtrls); }
};
ENG_REGISTER(FakeCollector)

class GameDataTest : public test::GameTest {
 protected:
  void SetUp() override {
    Clock::StartFixed("2026-03-10 12:00:00");
    SystemInfo::SetLanguage(SystemLanguage::English);
    GameServices::Override(&services);
  }
  void TearDown() override { engine.reset(); }
  // One application start: a fresh engine with a manager (creation, then Start).
  CGameDataManager* StartApp() {
    engine.reset();
    engine = std::make_unique<Engine>();
    GameObject* o = engine->CreateObject("GameDataManager");
    o->MarkBuilding();  // fields first, then creation, as the content loader does
    auto* m = o->AddComponent<CGameDataManager>();
    m->levelThrowCount = {3, 3, 4, 4, 5};
    m->levelHeartCount = {5, 6, 6, 7, 7};
    m->levelRequireExp = {30, 60, 90, 120};
    m->cookBaseSuccessRates = {90, 80, 70, 60, 50, 40, 30};
    m->stages = {8, 10, 10, 12, 12, 14, 14};
    m->_heartRechargeTime = 600;
    m->_maxToolBoxCount = 5;
    m->_toolBoxOpenRechargeTime = 1800;
    engine->FinishBuild(o);
    engine->Tick(1.0f / 60);
    return m;
  }
  static int I(const std::string& k) { return PlayerPrefs::GetInt(k); }
  static std::string S(const std::string& k) { return PlayerPrefs::GetString(k); }

  FakeServices services;
  std::unique_ptr<Engine> engine;
};

TEST_F(GameDataTest, FirstRunWritesExactlyTheInitialStateThenLanguageFollowsTheDevice) {
  StartApp();
  // The first run on an English device is already in English.
  EXPECT_EQ(I("gdCountry"), 1);

  std::map<std::string, int> ints = {{"gdCountry", 1},
                                     {"gdSound", 1},
                                     {"gdBgm", 1},
                                     {"gdOpenWindowCount", 0},
                                     {"gdPlayerLevel", 1},
                                     {"gdExp", 0},
                                     {"gdHeartCount", 5},
                                     {"gdHeartPassTime", 0},
                                     {"gdToolBoxCount", 5},
                                     {"gdToolBoxOpenRestTime", 1800},
                                     {"gdOpenChapters", 1},
                                     {"gdOpenCooks", 1},
                                     {"gdSpannerCount", 0},
                                     {"gdOpenTools", 1},
                                     {"gdHiddenStoryCodeUnlock", 0},
                                     {"gdHiddenRecipeCodeUnlock", 0},
                                     {"rdToolAdsCount", 0},
                                     {"rdHeartAdsCount", 0}};
  auto items = [&](const std::string& prefix, int n, int value) {
    for (int i = 1; i <= n; ++i) ints[prefix + std::to_string(i)] = value;
  };
  items("gdTutorialMenu", 6, 0);
  items("gdCookSuccessCount", 7, 0);
  for (int i = 1; i <= 7; ++i) ints["gdCookSuccessRate" + std::to_string(i)] = 100 - 10 * i;
  items("gdCookMtrlOpen", 21, 0);
  items("gdCookMtrlCount", 21, 0);
  items("gdToolLevel", 16, 1);
  items("gdToolPiece", 16, 0);
  items("gdStory", 8, 0);
  items("gdPuzzle", 8, 0);
  items("rdChapterPlayCount", 7, 0);
  items("rdChapterClearCount", 7, 0);
  items("rdChapterFailCount", 7, 0);
  items("rdGrumoDie", 7, 0);
  items("rdCookTryCount", 7, 0);
  items("rdCookFailCount", 7, 0);
  std::set<std::string> texts = {"gdDate", "gdHeartNowTime", "gdToolBoxCountNowTime", "gdToolBoxOpenNowTime"};
  std::set<std::string> hidden = {"gdHiddenCodeTrip", "gdHiddenCodeCook", "gdHiddenCodeTool", "gdHiddenCodeStory"};

  std::set<std::string> expected(texts.begin(), texts.end());
  for (auto& [k, _] : ints) expected.insert(k);
  expected.insert(hidden.begin(), hidden.end());
  auto keys = PlayerPrefs::Store().Keys();
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()), expected);
  for (auto& [k, v] : ints) {
    EXPECT_FALSE(PlayerPrefs::Store().IsText(k)) << k;
    EXPECT_EQ(I(k), v) << k;
  }
  for (auto& k : texts) {
    EXPECT_TRUE(PlayerPrefs::Store().IsText(k)) << k;
    EXPECT_EQ(S(k), "2026-03-10 12:00:00") << k;
  }
  for (auto& k : hidden) {
    EXPECT_GE(I(k), 0);
    EXPECT_LT(I(k), 100000);
  }

  // Next start, after a switch to Korean in the options: the device language returns, nothing is reset.
  PlayerPrefs::SetInt("gdSpannerCount", 7);
  PlayerPrefs::SetInt("gdCountry", 0);
  StartApp();
  EXPECT_EQ(I("gdCountry"), 1);
  EXPECT_EQ(I("gdSpannerCount"), 7);
}

TEST_F(GameDataTest, AnExistingSaveIsNeverReinitialised) {
  SystemInfo::SetLanguage(SystemLanguage::Korean);
  PlayerPrefs::SetString("gdDate", "2025-01-01 00:00:00");
  StartApp();
  auto keys = PlayerPrefs::Store().Keys();
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()),
            (std::set<std::string>{"gdCountry", "gdDate", "gdHiddenCodeCook", "gdHiddenCodeStory", "gdHiddenCodeTool",
                                   "gdHiddenCodeTrip"}));
  EXPECT_EQ(I("gdCountry"), 0);
}

TEST_F(GameDataTest, HiddenCodesAreRedrawnAtEveryStart) {
  Random::Seed(1);
  auto* m = StartApp();
  std::vector<int> first = {m->hiddenCodeTrip, m->hiddenCodeCook, m->hiddenCodeTool, m->hiddenCodeStory};
  EXPECT_EQ(I("gdHiddenCodeTool"), m->hiddenCodeTool);
  m = StartApp();
  std::vector<int> second = {m->hiddenCodeTrip, m->hiddenCodeCook, m->hiddenCodeTool, m->hiddenCodeStory};
  EXPECT_NE(first, second);
  for (int i = 0; i < 200; ++i) {
    m->HiddenCodeSetting();
    for (int c : {m->hiddenCodeTrip, m->hiddenCodeCook, m->hiddenCodeTool, m->hiddenCodeStory}) {
      ASSERT_GE(c, 0);
      ASSERT_LE(c, 99999);
    }
  }
}

TEST_F(GameDataTest, ASecondManagerFromALaterSceneRemovesItselfWithoutWriting) {
  auto* first = StartApp();
  PlayerPrefs::SetInt("gdCountry", 5);
  GameObject* dup = engine->CreateObject("Duplicate");
  auto* second = dup->AddComponent<CGameDataManager>();
  Handle<GameObject> h(dup);
  engine->Tick(1.0f / 60);
  EXPECT_FALSE(h.get());
  EXPECT_EQ(CGameDataManager::Instance(), first);
  EXPECT_EQ(I("gdCountry"), 5);
  (void)second;
}

TEST_F(GameDataTest, ToolOpenReportsAchievementsAndTheSecondToolTutorial) {
  auto* m = StartApp();
  struct Case {
    int tool;
    int tutorial5;
    size_t reports;
  };
  for (Case c : {Case{1, 0, 0}, Case{2, 1, 1}, Case{16, 0, 15}, Case{17, 0, 0}}) {
    PlayerPrefs::SetInt("gdTutorialMenu5", 0);
    services.reports.clear();
    m->SaveToolOpen(c.tool);
    EXPECT_EQ(I("gdOpenTools"), c.tool);
    EXPECT_EQ(I("gdTutorialMenu5"), c.tutorial5) << c.tool;
    ASSERT_EQ(services.reports.size(), c.reports) << c.tool;
    for (size_t i = 0; i < c.reports; ++i) {
      EXPECT_EQ(services.reports[i].first, AchievementIds::ForTool(static_cast<int>(i) + 2));
      EXPECT_EQ(services.reports[i].second, 100.0);
    }
  }
  EXPECT_EQ(AchievementIds::ConstantOf(AchievementIds::ForTool(16)), "achievement_last_tool");
}

TEST_F(GameDataTest, MaterialsAndCookingArithmetic) {
  auto* m = StartApp();
  GameObject* collector = engine->CreateObject("DropItemCollector");
  collector->tag = "DropItemCollector";
  auto* list = collector->AddComponent<FakeCollector>();
  list->_pickupMtrls = {3, 5, 3};
  m->SaveGetCookMtrlCount();
  EXPECT_EQ(I("gdCookMtrlCount3"), 2);
  EXPECT_EQ(I("gdCookMtrlOpen3"), 2);
  EXPECT_EQ(I("gdCookMtrlCount5"), 1);
  EXPECT_EQ(I("gdCookMtrlOpen5"), 1);
  list->_pickupMtrls.clear();
  m->SaveGetCookMtrlCount();
  EXPECT_EQ(I("gdCookMtrlCount3"), 2);

  // Equal material numbers: all stocks are read first, so the later write wins.
  PlayerPrefs::SetInt("gdCookMtrlCount3", 10);
  PlayerPrefs::SetInt("gdCookMtrlCount7", 4);
  m->SaveUseCookMtrlCount(2, 3, 7, 3, 1, 2, 4);
  EXPECT_EQ(I("gdCookMtrlCount3"), 6);
  EXPECT_EQ(I("gdCookMtrlCount7"), 2);
  EXPECT_EQ(I("rdCookTryCount2"), 1);

  m->SaveCookSuccessRate(4, 5);
  EXPECT_EQ(I("gdCookSuccessRate4"), 65);
  EXPECT_EQ(I("rdCookFailCount4"), 1);
}

TEST_F(GameDataTest, SwitchesStoreOnlyOneAsOn) {
  auto* m = StartApp();
  for (auto [in, out] : std::vector<std::pair<int, int>>{{1, 1}, {0, 0}, {2, 0}, {-1, 0}}) {
    m->SaveSoundOnOff(in);
    m->SaveBgmOnOff(in);
    EXPECT_EQ(I("gdSound"), out) << in;
    EXPECT_EQ(I("gdBgm"), out) << in;
  }
}

struct HeartCase {
  const char* name;
  int hearts, pass, level;
  double elapsed;
  int use;
  int wantHearts, wantPass;
};

class HeartTest : public GameDataTest, public ::testing::WithParamInterface<HeartCase> {};

TEST_P(HeartTest, RefreshSpendAndReward) {
  auto* m = StartApp();
  const HeartCase& c = GetParam();
  PlayerPrefs::SetInt("gdPlayerLevel", c.level);
  PlayerPrefs::SetString("gdHeartNowTime", "2026-03-10 12:00:00");
  PlayerPrefs::SetInt("gdHeartCount", c.hearts);
  PlayerPrefs::SetInt("gdHeartPassTime", c.pass);
  Clock::Set("2026-03-10 12:00:00");
  Clock::Add(c.elapsed);
  m->HeartUse(c.use);
  EXPECT_EQ(I("gdHeartCount"), c.wantHearts);
  EXPECT_EQ(I("gdHeartPassTime"), c.wantPass);
  EXPECT_EQ(S("gdHeartNowTime"), Clock::NowStamp());
}

// Level 1 has 5 hearts at most, level 4 has 7; a heart takes 600 s.
INSTANTIATE_TEST_SUITE_P(Cases, HeartTest,
                         ::testing::Values(HeartCase{"TwoHeartsComeBack", 2, 100, 1, 1150, 0, 4, 50},
                                           HeartCase{"FullBeforeSpending", 4, 500, 1, 700, 1, 4, 0},
                                           HeartCase{"RewardAtFullGoesAbove", 5, 0, 1, 0, -1, 6, 0},
                                           HeartCase{"RefreshCapsAgain", 6, 0, 1, 30, 0, 5, 0},
                                           HeartCase{"SpendAtOneLeavesZero", 1, 10, 1, 5, 1, 0, 15},
                                           HeartCase{"LevelRaisesTheCap", 6, 0, 4, 1300, 0, 7, 0},
                                           HeartCase{"FractionsOfASecondAreDropped", 1, 0, 1, 59.9, 0, 1, 59},
                                           HeartCase{"ClockSetBackLosesAHeart", 3, 100, 1, -700, 0, 2, 0},
                                           HeartCase{"ClockSetBackNegativePass", 3, 50, 1, -100, 0, 3, -50},
                                           // Absurd counts and arguments stop at the edge of the int range.
                                           HeartCase{"FarBelowZeroStopsAtTheFloor", INT_MIN, 0, 1, 0, 1, INT_MIN, 0},
                                           HeartCase{"HugeRewardStopsAtTheCeiling", 5, 0, 1, 0, INT_MIN, INT_MAX, 0},
                                           HeartCase{"HugeSpend", 5, 0, 1, 0, INT_MAX, 5 - INT_MAX, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BoxCase {
  const char* name;
  const char* stored;
  const char* now;
  int count;
  int open;
  int want;
};

class ToolBoxTest : public GameDataTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(ToolBoxTest, DailyRefill) {
  auto* m = StartApp();
  const BoxCase& c = GetParam();
  PlayerPrefs::SetString("gdToolBoxCountNowTime", c.stored);
  PlayerPrefs::SetInt("gdToolBoxCount", c.count);
  Clock::Set(c.now);
  m->SaveToolBoxCount(c.open);
  EXPECT_EQ(I("gdToolBoxCount"), c.want);
  EXPECT_EQ(S("gdToolBoxCountNowTime"), c.now);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToolBoxTest,
    ::testing::Values(BoxCase{"NewDayRefills", "2026-03-09 23:59:00", "2026-03-10 00:01:00", 0, 0, 5},
                      BoxCase{"SameDayUnchanged", "2026-03-10 00:01:00", "2026-03-10 23:59:00", 2, 0, 2},
                      BoxCase{"OpenOne", "2026-03-10 08:00:00", "2026-03-10 09:00:00", 3, 1, 2},
                      BoxCase{"NewYear", "2025-12-31 22:00:00", "2026-01-01 06:00:00", 1, 1, 4},
                      BoxCase{"ClockBackRefillsNothing", "2026-03-11 10:00:00", "2026-03-10 10:00:00", 1, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameDataTest, StampsCenturiesAwayAndHugeCountsNeverOverflow) {
  auto* m = StartApp();
  for (const char* stamp : {"0001-01-01 00:00:00", "9999-12-31 23:59:59"}) {
    SCOPED_TRACE(stamp);
    PlayerPrefs::SetString("gdHeartNowTime", stamp);
    PlayerPrefs::SetInt("gdHeartCount", 2);
    PlayerPrefs::SetInt("gdHeartPassTime", INT_MAX);
    m->HeartUse(0);
    int hearts = I("gdHeartCount");
    EXPECT_GE(hearts, INT_MIN / 2);
    EXPECT_LE(hearts, 5);  // a far past refills, a far future drains; neither wraps
    PlayerPrefs::SetString("gdToolBoxOpenNowTime", stamp);
    PlayerPrefs::SetInt("gdToolBoxOpenRestTime", INT_MAX);
    m->SaveToolBoxOpenRestTime();
    EXPECT_GE(I("gdToolBoxOpenRestTime"), 0);
  }
  PlayerPrefs::SetInt("gdToolBoxCount", INT_MIN);
  m->SaveToolBoxCount(1);
  EXPECT_EQ(I("gdToolBoxCount"), INT_MIN);
  PlayerPrefs::SetInt("gdToolLevel3", INT_MAX);
  m->SaveToolLevel(3);
  EXPECT_EQ(I("gdToolLevel3"), INT_MAX);
  PlayerPrefs::SetInt("gdCookMtrlCount1", INT_MIN + 1);
  m->SaveUseCookMtrlCount(1, 1, 2, 3, 5, 0, 0);
  EXPECT_EQ(I("gdCookMtrlCount1"), INT_MIN);
}

TEST_F(GameDataTest, OpeningABoxStartsTheWaitAndTheWaitRunsDownToZero) {
  auto* m = StartApp();
  PlayerPrefs::SetInt("gdToolBoxCount", 3);
  m->SaveToolBoxCount(1);
  m->ResetToolBoxOpen();
  EXPECT_EQ(I("gdToolBoxCount"), 2);
  EXPECT_EQ(I("gdToolBoxOpenRestTime"), 1800);
  EXPECT_EQ(S("gdToolBoxOpenNowTime"), Clock::NowStamp());

  struct Case {
    int rest;
    double elapsed;
    int want;
  };
  for (Case c : {Case{300, 1000, 0}, Case{300, 100.7, 200}, Case{300, -50, 350}, Case{300, -49.5, 349}}) {
    Clock::Set("2026-03-10 15:00:00");
    PlayerPrefs::SetInt("gdToolBoxOpenRestTime", c.rest);
    PlayerPrefs::SetString("gdToolBoxOpenNowTime", Clock::NowStamp());
    Clock::Add(c.elapsed);
    m->SaveToolBoxOpenRestTime();
    EXPECT_EQ(I("gdToolBoxOpenRestTime"), c.want) << c.elapsed;
    EXPECT_EQ(S("gdToolBoxOpenNowTime"), Clock::NowStamp());
  }
}

}  // namespace
}  // namespace grumo
