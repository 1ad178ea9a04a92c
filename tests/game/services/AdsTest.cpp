/*
 * Follows a rewarded video from the draw of its reward to the saved values it changes, mostly in
 * the shipped lobby with local ad networks whose answers the tests can set. On the first network a
 * press uses a box and shows the overlay, a finished video leaves a pending reward, and the
 * confirmation grants it. The second network grants as soon as the video is finished, and its
 * confirmation must add nothing. Both work on the same saved boxes, pieces and spanners, so most
 * checks compare counts before and after a step. Separate tests cover the reward table and the
 * errors reported for the ad settings file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "engine/content/Assets.h"
#include "engine/core/Random.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SystemInfo.h"
#include "game/data/Tags.h"
#include "game/lobby/CLobbyPrefabCreate.h"
#include "game/presentation/Language.h"
#include "game/services/AdNetwork.h"
#include "game/services/AdSettings.h"
#include "game/services/AdsReward.h"
#include "game/services/CAdVideoOverlay.h"
#include "game/services/CAdsManager.h"
#include "game/services/CSubAdsManager.h"
#include "game/services/LocalAdNetwork.h"
#include "tests/game/lobby/ShippedLobby.h"

namespace grumo::test {
namespace {

// --- the reward table ------------------------------------------------------------

struct DrawCase {
  int openTools, spanners;
  int firstLow, firstHigh;  // every value from low to high comes up, nothing else
  int secondLow, secondHigh;
};

// The result is compared for equality with a range, so each value has to turn up. With 16 possible
// values, 4000 even draws leave practically no chance of missing one.
std::set<int> Draws(int (*draw)(int, int), int openTools, int spanners) {
  std::set<int> seen;
  for (int i = 0; i < 4000; ++i) seen.insert(draw(openTools, spanners));
  return seen;
}

// Both ends are included: 1 and 4 give {1, 2, 3, 4}, and equal ends give a single value.
std::set<int> Span(int low, int high) {
  std::set<int> s;
  for (int v = low; v <= high; ++v) s.insert(v);
  return s;
}

TEST(AdsRewardTable, EachRowDrawsExactlyItsRangeOnBothNetworks) {
  // A fixed seed makes the draws the same on each run.
  Random::Seed(11);
  // A row reads open tools, spanners, then the range of the first and of the second network. {4,
  // 0, 0, 4, 0, 4} means four tools and no spanner draw 0 to 4 on both, where 0 is a spanner and
  // the other numbers are tools.
  const DrawCase cases[] = {
      {1, 0, 0, 0, 0, 0},    {3, 0, 0, 0, 0, 0},     // no spanner, under four tools: always a spanner
      {3, 1, 0, 3, 0, 3},    {4, 0, 0, 4, 0, 4},     // a spanner or four tools: 0 to the open tools
      {14, 5, 0, 14, 0, 14},                         //
      {15, 0, 1, 15, 0, 15}, {15, 3, 1, 15, 0, 15},  // first network: never a spanner from 15 on
      {16, 0, 1, 15, 0, 15}, {16, 9, 1, 15, 0, 15},  // never tool 16
  };
  for (const DrawCase& c : cases) {
    EXPECT_EQ(Draws(DrawFirstNetworkReward, c.openTools, c.spanners), Span(c.firstLow, c.firstHigh))
        << "first network, " << c.openTools << " open tools, " << c.spanners << " spanners";
    EXPECT_EQ(Draws(DrawSecondNetworkReward, c.openTools, c.spanners), Span(c.secondLow, c.secondHigh))
        << "second network, " << c.openTools << " open tools, " << c.spanners << " spanners";
  }
}

// --- the shipped lobby with the local networks -------------------------------------

class AdsTest : public ShippedLobby {
 protected:
  // The online state and the input are shared by the whole process, so they are put back here even
  // when a failed assertion ends a test early.
  void TearDown() override {
    SystemInfo::SetOnline(true);
    Input::Reset();
  }
  // The prepare step runs after the default rest time is set, so a test can replace that as well.
  // The managers are looked up after the load because they belong to the loaded lobby.
  void Start(const std::function<void()>& prepare = {}) {
    Load([&] {
      Set(keys::kToolBoxOpenRestTime, 0);  // no wait before the first box
      if (prepare) prepare();
    });
    Seconds(1.5f);  // the first video loads
    ads = CAdsManager::Instance();
    sub = Find("SubAdsManager")->GetComponent<CSubAdsManager>();
    ASSERT_TRUE(ads && sub);
    ASSERT_TRUE(ads->rewardAdLoaded);
  }
  // Null when no video is on screen, which is how the tests tell whether a show took place.
  CAdVideoOverlay* Overlay() {
    GameObject* g = Find("AdVideoOverlay");
    return g ? g->GetComponent<CAdVideoOverlay>() : nullptr;
  }
  // Needs a video that is already showing; it does not start one.
  void WatchToTheEnd() {
    ASSERT_TRUE(Overlay());
    Seconds(9);  // the video, its end card, and closing
    ASSERT_FALSE(Overlay());
  }
  int Pieces(int tool) { return I(ItemKey(keys::kToolPiece, tool)); }
  // Spanners are saved under their own key and are not part of this sum, so tests that allow
  // either reward add the two.
  int PieceTotal() {
    int n = 0;
    for (int t = 1; t <= 16; ++t) n += Pieces(t);
    return n;
  }
  // The button call grants the pending reward and the close takes the window away. Tests that
  // repeat a confirmation use the button call alone.
  void Confirm() {
    ads->RewardAdRewardOkButton();
    // The lobby may have been loaded again since the test began: ask for the live controller.
    CMenuSelectManager::Instance()->CloseWindow("adsReward");
  }
  GameObject* Destination(const std::string& name) { return Find("Map/ToolDestinations/" + name); }

  CAdsManager* ads = nullptr;
  CSubAdsManager* sub = nullptr;
  LocalAds& local() { return LocalAds::Get(); }
};

TEST_F(AdsTest, AWatchedFirstNetworkVideoUsesOneBoxAndGrantsItsRewardOnlyWhenConfirmed) {
  // Five tools and two spanners allow a draw of 0 to 5, so the checks after the confirmation
  // handle both a spanner and a tool.
  Start([] {
    Set(keys::kOpenTools, 5);
    Set(keys::kSpannerCount, 2);
  });
  int boxes = I(keys::kToolBoxCount);
  ads->OnShowAdsButtonClick();
  EXPECT_EQ(I(keys::kToolBoxCount), boxes - 1) << "a video shows: one box used";
  EXPECT_GT(I(keys::kToolBoxOpenRestTime), 0) << "the wait before the next box restarts";
  EXPECT_FALSE(AdNetwork::First().IsLoaded());
  WatchToTheEnd();
  EXPECT_TRUE(Active("Canvas/AdsRewardWindow"));
  ASSERT_TRUE(ads->rewardPending());
  // The reward is kept in the saved values as well as in the manager while it waits for the
  // confirmation.
  int reward = I(keys::kAdsPendingReward);
  EXPECT_EQ(reward, ads->rewardNum);
  EXPECT_EQ(menu->_adsRewardImage->sprite().path, "Tool/UI_Tool_" + std::to_string(reward));
  EXPECT_EQ(PieceTotal(), 0);
  EXPECT_EQ(I(keys::kSpannerCount), 2) << "nothing is granted before the confirmation";

  Confirm();
  EXPECT_FALSE(ads->rewardPending());
  // Reward 0 is the spanner, taking the count from 2 to 3; any other number is a tool, which gains
  // its first piece.
  if (reward == 0) {
    EXPECT_EQ(I(keys::kSpannerCount), 3);
    EXPECT_TRUE(Active("Map/ToolDestinations/Spanner5"));
  } else {
    EXPECT_EQ(Pieces(reward), 1);
    EXPECT_TRUE(Destination("Tool" + std::to_string(reward))->activeSelf());
  }
  EXPECT_EQ(Find("LobbyManager")->GetComponent<CLobbyPrefabCreate>()->adsRewardNum, reward);
  ads->RewardAdRewardOkButton();
  // Either reward gives the same sum: 0 pieces and 3 spanners, or 1 piece and 2 spanners. A second
  // grant would make it 4.
  EXPECT_EQ(PieceTotal() + I(keys::kSpannerCount), 3) << "a second confirmation grants nothing";
  Seconds(1.5f);
  EXPECT_TRUE(ads->rewardAdLoaded) << "the next video loads after the close";
  EXPECT_TRUE(AdNetwork::First().IsLoaded());
}

TEST_F(AdsTest, ADrawnToolAtItsTopLevelBecomesAHeartThatFliesToTheHearts) {
  // With 16 tools open the first network does not draw a spanner, and with all of them at level 10
  // whichever tool is drawn has to turn into a heart.
  Start([] {
    Set(keys::kOpenTools, 16);
    for (int t = 1; t <= 16; ++t) Set(ItemKey(keys::kToolLevel, t), 10);
    Set(keys::kHeartCount, 3);
  });
  ads->OnShowAdsButtonClick();
  WatchToTheEnd();
  int reward = ads->rewardNum;
  ASSERT_GE(reward, 1);
  Confirm();
  EXPECT_TRUE(ads->heartReward);
  EXPECT_EQ(I(keys::kHeartCount), 4);
  EXPECT_EQ(PieceTotal(), 0);
  EXPECT_EQ(menu->_adsRewardImage->sprite().path, "Tool/UI_Tool_" + std::to_string(reward))
      << "the window still pictures the drawn tool";
  auto* icons = Find("LobbyManager")->GetComponent<CLobbyPrefabCreate>();
  // The draw ends at 15, so 16 is free to tell the icon code that a heart was won.
  EXPECT_EQ(icons->adsRewardNum, 16);
  GameObject* heart = Destination("Heart");
  ASSERT_TRUE(heart->activeSelf());
  // The icon's flight is started by hand here. Four seconds are enough for it to land, after which
  // neither the destination nor an icon object may remain.
  ASSERT_TRUE(icons->ToolPrefabCreate());
  Seconds(4);
  EXPECT_FALSE(heart->activeSelf()) << "the heart destination switches itself off once the icon lands";
  EXPECT_TRUE(e.FindGameObjectsWithTag(tags::kToolPrefab).empty());
}

TEST_F(AdsTest, OfflineOrWithNoVideoShownTheButtonUsesNothing) {
  Start();
  // Copies every saved value. Each key is read both as a number and as text because its stored
  // type is not known here.
  auto dump = [] {
    std::map<std::string, std::string> out;
    for (const std::string& k : PlayerPrefs::Store().Keys())
      out[k] = std::to_string(PlayerPrefs::GetInt(k)) + "|" + PlayerPrefs::GetString(k);
    return out;
  };
  SystemInfo::SetOnline(false);
  auto before = dump();
  ads->OnShowAdsButtonClick();
  Frames(2);
  EXPECT_EQ(dump(), before) << "offline: no saved value changes";
  EXPECT_TRUE(Active("Canvas/OfflineCautionWindow"));
  EXPECT_FALSE(Overlay());
  SystemInfo::SetOnline(true);
  menu->CloseWindow("offlineCaution");

  int boxes = I(keys::kToolBoxCount);
  // The set answer holds for one show, so the press further down plays a normal video.
  local().SetNextShow(AdShowResult::Failed);
  ads->OnShowAdsButtonClick();
  Frames(2);
  EXPECT_FALSE(Overlay());
  EXPECT_EQ(I(keys::kToolBoxCount), boxes) << "a show that fails uses no box";

  // No video ready: a load is asked for, nothing shows and nothing is used.
  local().SetNextLoad(false);  // the load after this video's close fails
  ads->OnShowAdsButtonClick();
  WatchToTheEnd();
  Confirm();
  // Read again because the video just watched used a box of its own.
  boxes = I(keys::kToolBoxCount);
  ASSERT_FALSE(AdNetwork::First().IsLoaded());
  // The flag and the network disagree at this point: the flag still says loaded while no video is
  // ready. The press below has to go by the network, or it would try to show nothing.
  EXPECT_TRUE(ads->rewardAdLoaded) << "a failed load leaves the flag as it was";
  ads->OnShowAdsButtonClick();
  Frames(2);
  EXPECT_FALSE(Overlay());
  EXPECT_EQ(I(keys::kToolBoxCount), boxes);
  // The failure was set for one load only, so this one succeeds.
  Seconds(1.5f);
  EXPECT_TRUE(AdNetwork::First().IsLoaded()) << "the press asked for a new video";
}

TEST_F(AdsTest, ClosingTheVideoEarlyByPointerOrBackKeyIsASkipThatStillUsesItsBox) {
  Start();
  for (bool backKey : {false, true}) {
    SCOPED_TRACE(backKey ? "back key" : "close button");
    // On the second pass this wait lets the next video load after the first one was closed.
    Seconds(1.5f);
    ASSERT_TRUE(AdNetwork::First().IsLoaded());
    int boxes = I(keys::kToolBoxCount);
    ads->OnShowAdsButtonClick();
    // Two seconds in, the video is still running, well short of the nine that WatchToTheEnd needs.
    Seconds(2);
    ASSERT_TRUE(Overlay());
    if (backKey) {
      Input::Press(Key::Back);
      // The key is held for one frame so that the overlay sees the press before the release.
      Frames(1);
      Input::Release(Key::Back);
    } else {
      Overlay()->Close();
    }
    Frames(2);
    EXPECT_FALSE(Overlay());
    EXPECT_EQ(I(keys::kToolBoxCount), boxes - 1);
    EXPECT_FALSE(ads->rewardPending());
    EXPECT_FALSE(Active("Canvas/AdsRewardWindow"));
    EXPECT_EQ(menu->openWindowName.size(), 0u) << "the back key went to the video, not the lobby";
  }
}

// The last two numbers are expected changes, not totals: a skipped video uses 1 box and gives 0
// rewards.
struct SubCase {
  AdShowResult answer;
  const char* message;  // logged, and shown in Korean
  const char* english;
  int boxesUsed, rewards;
};

TEST_F(AdsTest, TheSecondNetworkGrantsAtOnceOnlyForAFinishedVideoAndUsesNoBoxOnAFailedShow) {
  // Three tools and one spanner allow a draw of 0 to 3. The tools are at level 10 to show that
  // this network still gives a piece where the first one gives a heart.
  Start([] {
    Set(keys::kOpenTools, 3);
    Set(keys::kSpannerCount, 1);
    for (int t = 1; t <= 16; ++t) Set(ItemKey(keys::kToolLevel, t), 10);
  });
  const SubCase cases[] = {{AdShowResult::Failed, "광고 시청을 실패함", "Ad viewing failed", 0, 0},
                           {AdShowResult::Skipped, "광고 시청을 중단함", "Ad viewing stopped", 1, 0},
                           {AdShowResult::Finished, "광고 시청을 완료함", "Ad viewing complete", 1, 1}};
  const std::string label = "Canvas/ToolWindow/Panel/Viewport/Content/ToolBoxPanel/AdsMessage";
  ChangeLanguage(e, 0);
  EXPECT_EQ(TextAt(label), "") << "nothing shown yet";
  for (const SubCase& c : cases) {
    SCOPED_TRACE(c.message);
    int boxes = I(keys::kToolBoxCount);
    int got = PieceTotal() + I(keys::kSpannerCount);
    // Emptied so that a message logged by an earlier case cannot satisfy this one.
    Log::Drain();
    local().SetNextShow(c.answer);
    sub->OnShowAdsButtonClick();
    Frames(3);
    EXPECT_FALSE(Overlay());
    EXPECT_TRUE(Logged(c.message));
    EXPECT_EQ(I(keys::kToolBoxCount), boxes - c.boxesUsed);
    EXPECT_EQ(PieceTotal() + I(keys::kSpannerCount), got + c.rewards) << "a piece even at level 10";
    EXPECT_EQ(Active("Canvas/AdsRewardWindow"), c.rewards == 1);
    EXPECT_EQ(TextAt(label), c.message);
    ChangeLanguage(e, 1);
    EXPECT_EQ(TextAt(label), c.english) << "the label follows a language change";
    // Back to Korean, which the next case expects when it reads the label.
    ChangeLanguage(e, 0);
  }
  EXPECT_FALSE(ads->rewardPending());
  int total = PieceTotal() + I(keys::kSpannerCount);
  ads->RewardAdRewardOkButton();  // the window's confirmation
  EXPECT_EQ(PieceTotal() + I(keys::kSpannerCount), total) << "the confirmation does not grant it twice";
}

TEST_F(AdsTest, AfterSeveralLobbyVisitsOneRewardedEventDrawsOneReward) {
  // Two tools and no spanner leave the spanner as the only possible draw, so the final count can
  // be checked exactly.
  Start([] {
    Set(keys::kOpenTools, 2);
    Set(keys::kSpannerCount, 0);
  });
  // Each return to the lobby is a chance to add another manager or another set of handlers, either
  // of which could answer the same event again.
  for (int visit = 0; visit < 3; ++visit) {
    ASSERT_TRUE(e.LoadSceneNow("Play"));
    Frames(2);
    ASSERT_TRUE(e.LoadSceneNow("Lobby"));
    Frames(2);
  }
  Seconds(1.5f);
  // Fetched again because the lobby was loaded anew since Start stored its pointer.
  ads = CAdsManager::Instance();
  int managers = 0;
  for (GameObject* g : e.Roots()) managers += g->GetComponent<CAdsManager>() ? 1 : 0;
  EXPECT_EQ(managers, 1);
  EXPECT_EQ(AdNetwork::First().AttachedCount(), 7) << "one set of handlers";
  ASSERT_TRUE(ads->rewardAdLoaded);
  ads->OnShowAdsButtonClick();
  WatchToTheEnd();
  Confirm();
  EXPECT_EQ(I(keys::kSpannerCount), 1) << "no spanner and two tools: exactly one spanner";
  EXPECT_EQ(PieceTotal(), 0);
}

TEST_F(AdsTest, TheRewardWindowSpeaksTheLanguageOfTheMomentItOpens) {
  Start();
  // Going back to 1 at the end shows that the text follows the current language instead of staying
  // as it was first filled in.
  for (int lang : {1, 0, 1}) {
    ChangeLanguage(e, lang);
    menu->OpenWindow("adsReward");
    std::string desc = TextAt("Canvas/AdsRewardWindow/Panel/Desc");
    EXPECT_EQ(desc.find(lang == 0 ? "영상" : "video") != std::string::npos, true) << desc;
    EXPECT_EQ(desc.find('\n') != std::string::npos, true) << "the line break is made";
    menu->CloseWindow("adsReward");
    Seconds(1);
  }
}

}  // namespace
}  // namespace grumo::test

namespace grumo::test {
namespace {

TEST_F(AdsTest, TheTestFlagPicksTheTestUnitAndTheIdsComeFromTheSettings) {
  Start();
  const AdSettings& ids = AdSettings::Get();
  ASSERT_TRUE(ids.problem.empty()) << ids.problem;
  // Start has already loaded one video with the flag as shipped, so the last unit asked for is the
  // real one.
  EXPECT_EQ(local().first().lastUnitId(), ids.rewardedUnitId);
  ads->isTestAd = true;
  // The flag is read when a video is requested, so changing it takes a new request to show.
  ads->RequestRewardBasedVideo();
  EXPECT_EQ(local().first().lastUnitId(), ids.testRewardedUnitId);
  // If the two ids were equal, the checks above could not tell which unit was picked.
  EXPECT_NE(ids.testRewardedUnitId, ids.rewardedUnitId);
  EXPECT_EQ(sub->_androidGameId, ids.secondGameId);
  EXPECT_FALSE(local().second().testMode()) << "the shipped lobby runs the second network for real";
}

}  // namespace
}  // namespace grumo::test

namespace grumo::test {
namespace {

class AdSettingsFile : public ::testing::Test {
 protected:
  // The root goes back first, then the settings are read again. In the other order the reload
  // would read the test's file once more and leave it to later tests.
  void TearDown() override {
    Assets::SetRoot(saved);
    AdSettings::Reload();
  }
  std::string ProblemOf(const std::string& json) {
    std::filesystem::create_directories(dir / "settings");
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // Reload reads it.
    std::ofstream(dir / "settings/ads.json") << json;
    Assets::SetRoot(dir);
    AdSettings::Reload();
    return AdSettings::Get().problem;
  }
  // Taken when the fixture is built, before ProblemOf moves the root.
  std::filesystem::path saved = Assets::Root();
  // The process id keeps test runs at the same time out of each other's folder.
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("grumo_ads_" + std::to_string(::getpid()));
};

TEST_F(AdSettingsFile, ABadFileIsNamedWithItsFieldAndLoadsNothing) {
  const std::string ids =
      R"("applicationId": "a", "rewardedUnitId": "u", "testRewardedUnitId": "t", "secondGameId": "g")";
  // The first case shows that the four ids are enough and loadSeconds may be left out. In the
  // third, several ids are missing but only the first of them is reported.
  const std::pair<std::string, std::string> cases[] = {
      {"{" + ids + "}", ""},
      {"[1]", "settings/ads.json: not a JSON object"},
      {R"({"applicationId": "a"})", "settings/ads.json: /rewardedUnitId: expected a non-empty text"},
      {"{" + ids + R"(, "loadSeconds": -1})",
       "settings/ads.json: /loadSeconds: expected a number of seconds, 0 or more"},
  };
  for (const auto& [json, want] : cases) EXPECT_EQ(ProblemOf(json), want) << json;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace grumo::test

namespace grumo::test {
namespace {

// Both networks' buttons sit in the tool-box panel beside its texts: nothing
// there overlaps anything else or reaches the panel's rim.
TEST_F(AdsTest, TheToolBoxPanelHoldsBothNetworksButtonsApartFromItsTexts) {
  Start();
  menu->OpenWindow("tool");
  // The window gets a second to settle, since the bounds below are taken from where things stand
  // on screen.
  Seconds(1);
  const std::string box = "Canvas/ToolWindow/Panel/Viewport/Content/ToolBoxPanel/";
  ASSERT_TRUE(Active(box + "ToolBoxButton"));
  ASSERT_TRUE(Active(box + "SubToolBoxButton"));
  // The path without its final slash is the panel itself.
  RectF panel = Find(box.substr(0, box.size() - 1))->GetComponent<RectTransform>()->ScreenBounds();
  std::vector<std::pair<std::string, RectF>> parts;
  for (const char* name :
       {"Icon", "Caption", "Count", "Clock", "OpenTime", "ToolBoxButton", "SubToolBoxButton", "AdsMessage"})
    parts.emplace_back(name, Find(box + name)->GetComponent<RectTransform>()->ScreenBounds());
  const float rim = 8;  // the panel picture's border
  for (size_t i = 0; i < parts.size(); ++i) {
    const auto& [name, r] = parts[i];
    // With a panel from 0 to 200, a part has to stay within 8 to 192, and likewise from top to
    // bottom.
    EXPECT_TRUE(r.x >= panel.x + rim && r.xMax() <= panel.xMax() - rim && r.y >= panel.y + rim &&
                r.yMax() <= panel.yMax() - rim)
        << name << " reaches the rim";
    // Starting after i compares each pair once and no part with itself.
    for (size_t j = i + 1; j < parts.size(); ++j) {
      RectF both = RectF::Intersect(r, parts[j].second);
      // Parts that just touch share an area of zero width or height, which is allowed.
      EXPECT_TRUE(both.w == 0 || both.h == 0) << name << " overlaps " << parts[j].first;
    }
  }
  // The gray stand-ins take their buttons' places.
  for (const char* name : {"ToolBoxButton", "SubToolBoxButton"})
    EXPECT_EQ(Find(box + name + "Gray")->GetComponent<RectTransform>()->ScreenBounds(),
              Find(box + name)->GetComponent<RectTransform>()->ScreenBounds());
}

}  // namespace
}  // namespace grumo::test
