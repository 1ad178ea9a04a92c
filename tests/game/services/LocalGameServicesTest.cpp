/*
 * Runs the local game services inside a real engine and checks them from outside: stored progress,
 * the timed sign-in answer and the achievements screen. Storage has to be opened on a directory
 * before progress is reported, and it is read back there by a second engine. Sign-in answers and
 * changes to the screen are observed by ticking the engine, so the number of ticks is part of what
 * is tested.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Preferences.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "game/services/AchievementIds.h"
#include "game/services/CAchievementsOverlay.h"
#include "game/services/LocalGameServices.h"
#include "tests/support/GameTest.h"

namespace grumo {
namespace {

class LocalGameServicesTest : public test::GameTest {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's storage. Ids
    // get reused, so a directory left by an earlier run is removed first.
    dir = std::filesystem::temp_directory_path() / ("grumo-ach-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_F(LocalGameServicesTest, ProgressPersistsInItsOwnTableAndNeverInThePreferences) {
  {
    // This engine is destroyed at the end of the block, so the second one can only learn the
    // progress from what was stored under dir.
    Engine engine;
    auto& s = engine.EnsureSubsystem<LocalGameServices>();
    s.OpenStorage(dir);
    s.ReportProgress(AchievementIds::ForTool(2), 100.0);
    s.ReportProgress(AchievementIds::ForTool(3), 100.0);
    s.ReportProgress(AchievementIds::ForTool(3), 40.0);  // never goes back
  }
  EXPECT_TRUE(PlayerPrefs::Store().Keys().empty());
  Engine engine;
  auto& s = engine.EnsureSubsystem<LocalGameServices>();
  s.OpenStorage(dir);
  auto states = s.Achievements();
  ASSERT_EQ(states.size(), 15u);
  // The list begins with tool 2, so indexes 0 and 1 are the two tools reported above and index 2
  // was never reported.
  EXPECT_EQ(states[0].progress, 100.0);
  EXPECT_EQ(states[1].progress, 100.0);
  EXPECT_EQ(states[2].progress, 0.0);
  EXPECT_EQ(states[14].id, AchievementIds::Id("achievement_last_tool"));
}

TEST_F(LocalGameServicesTest, SignInAnswersInALaterFrameAndOnlyWhenActivated) {
  Engine engine;
  auto& s = engine.EnsureSubsystem<LocalGameServices>();
  s.SetSignInAnswer(true, 0.25);
  std::vector<bool> answers;
  s.Authenticate([&](bool ok) { answers.push_back(ok); });
  // Ten ticks are about 0.17 s, short of the 0.25 s delay; the next ten reach about 0.33 s and
  // pass it.
  for (int i = 0; i < 10; ++i) engine.Tick(1.0f / 60);
  EXPECT_TRUE(answers.empty());
  for (int i = 0; i < 10; ++i) engine.Tick(1.0f / 60);
  EXPECT_EQ(answers, std::vector<bool>{false}) << "not activated: the sign-in fails";
  s.Activate();
  s.Authenticate([&](bool ok) { answers.push_back(ok); });
  for (int i = 0; i < 20; ++i) engine.Tick(1.0f / 60);
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

TEST_F(LocalGameServicesTest, TheAchievementsScreenListsEveryAchievementWithItsState) {
  Engine engine;
  PlayerPrefs::SetInt("gdCountry", 1);
  auto& s = engine.EnsureSubsystem<LocalGameServices>();
  s.OpenStorage(dir);
  s.ReportProgress(AchievementIds::ForTool(2), 100.0);
  s.ShowAchievementsUI();
  s.ShowAchievementsUI();  // a second request shows no second screen
  engine.Tick(1.0f / 60);
  auto* overlay = engine.FindObjectOfType<CAchievementsOverlay>();
  ASSERT_TRUE(overlay);
  EXPECT_EQ(overlay->rowCount(), 15);
  GameObject* content = engine.FindAny("AchievementsOverlay/Window/List/Content");
  ASSERT_EQ(content->transform().childCount(), 15);
  auto text = [&](int row, const char* part) {
    return content->transform().GetChild(row)->Find(part)->gameObject()->GetComponent<Text>()->text();
  };
  EXPECT_EQ(text(0, "Name"), "2nd tool: Ball");
  EXPECT_EQ(text(0, "State"), "Unlocked");
  EXPECT_EQ(text(14, "State"), "Locked");
  // Takes a picture only when the environment variable names an output path; an ordinary run skips
  // it.
  if (const char* shot = std::getenv("GRUMO_SHOT")) engine.EnsureSubsystem<RenderSystem>().Screenshot(shot, nullptr);
  overlay->Close();
  engine.Tick(1.0f / 60);
  EXPECT_FALSE(engine.FindAny("AchievementsOverlay"));
}

}  // namespace
}  // namespace grumo
