/*
 * Loads the Start scene with a replacement for the platform services that stores the sign-in
 * callback instead of answering. Each test advances the engine in frames of 1/60 s and decides if
 * and when that callback runs. The touch panel's active flag then shows how the screen reacted.
 */
#include <gtest/gtest.h>

#include "engine/content/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/services/CSocialNetworkManager.h"
#include "game/services/GameServices.h"
#include "tests/support/GameTest.h"

namespace grumo {
namespace {

// A platform that answers only when told to.
class SilentServices : public GameServices {
 public:
  // Empty until the scene asks to sign in, and calling an empty std::function throws, so a test
  // checks it before answering. A second request would replace the first.
  std::function<void(bool)> pending;
  bool active = false;
  void Activate() override { active = true; }
  bool activated() const override { return active; }
  void Authenticate(std::function<void(bool)> cb) override { pending = std::move(cb); }
  void ReportProgress(const std::string&, double) override {}
  void ShowAchievementsUI() override {}
  std::vector<AchievementState> Achievements() const override { return {}; }
};

class StartScreenTest : public test::GameTest {
 protected:
  void SetUp() override {
    // Has to precede the scene load, so that the scene's sign-in request reaches this object.
    GameServices::Override(&services);
    SceneLoader::Install(engine);
    ASSERT_TRUE(engine.LoadSceneNow("Start"));
  }
  void Seconds(float s) {
    // Adding 0.5 rounds to the nearest frame: 4.9 s gives 294 frames even if the float product
    // lands just under that.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) engine.Tick(1.0f / 60);
  }
  bool PanelShown() { return engine.FindAny("Canvas/TouchToStart")->activeSelf(); }
  // Declared before the engine and so destroyed after it; the scene's objects never outlive the
  // services they call.
  SilentServices services;
  Engine engine;
};

TEST_F(StartScreenTest, PanelWaitsForTheAnswerThenShowsOneFrameLater) {
  Seconds(2);
  EXPECT_TRUE(services.active);
  ASSERT_TRUE(services.pending);
  EXPECT_FALSE(PanelShown());
  services.pending(false);  // a refused sign-in still lets the player in
  EXPECT_FALSE(PanelShown()) << "shown one frame after the answer, not at once";
  engine.Tick(1.0f / 60);
  EXPECT_TRUE(PanelShown());
}

TEST_F(StartScreenTest, NoAnswerShowsThePanelAfterTheTimeLimit) {
  // 294 frames stay below the limit and 12 more reach 5.1 s, so the two checks bracket a limit of
  // about five seconds.
  Seconds(4.9f);
  EXPECT_FALSE(PanelShown());
  Seconds(0.2f);
  EXPECT_TRUE(PanelShown());
  services.pending(true);  // a late answer changes nothing
  Seconds(0.1f);
  EXPECT_TRUE(PanelShown());
}

TEST_F(StartScreenTest, GameDataSaveStampsTheClock) {
  engine.FindComponent(CSocialNetworkManager::StaticType())->Invoke("GameDataSave", {});
  // Only the length is compared, which keeps the result independent of the time of the run.
  EXPECT_EQ(PlayerPrefs::GetString("gameDataDate").size(), 19u);
}

}  // namespace
}  // namespace grumo
