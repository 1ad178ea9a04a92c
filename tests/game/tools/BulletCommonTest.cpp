/*
 * Drives thrown tools through CBulletCommon: launch, turn-end button, removal by timer or by call,
 * the countdown of secondary objects, and stepped scaling. Tools come from inline templates and
 * are put into the scene by Throw, after which the tests advance time and read the outcome. Much
 * of it is read from gm, where chickMoveOn or a running FailRoutine shows that a turn ended and
 * bulletPosX tells where the tool was removed. A removed tool still exists until the next frame,
 * and several checks rely on that gap.
 */
#include <gtest/gtest.h>

#include "ToolScene.h"
#include "engine/core/Log.h"
#include "game/tools/CBulletMain.h"

namespace grumo::tools_test {
namespace {

// Both strings are compared with the log, so they have to change together with the messages they
// match.
constexpr const char* kCardsOnShow = "카드가 나와있는데 또 턴 체크라니?";
constexpr const char* kMainGone = "메인불렛이 없어졌따!";

// Counts the removal-effect messages a tool receives.
class EffectProbe : public Component {
  ENG_COMPONENT(EffectProbe)
 public:
  int effects = 0;
  void BulletDestroyEffect() { ++effects; }

 private:
  // Registers the method under its name, which is how the removal message finds it. The tests only
  // read the counter and never call the method themselves.
  static void Reflect(TypeBuilder<EffectProbe>& t) { t.op("BulletDestroyEffect", &EffectProbe::BulletDestroyEffect); }
};
ENG_REGISTER(EffectProbe)

using BulletCommonTest = ToolTest;

TEST_F(BulletCommonTest, ToolAtRestShowsTurnEndButtonAtThreeSecondsAndEndsTurnAtEight) {
  gm->_maxShotCount = 0;  // the turn end then starts the fail routine, which stays observable
  Floor(-4, "Untagged");  // a platform, not the ground
  GameObject* tool =
      Throw(Tool(R"("_destroyTime": 8, "_turnEndReadyTime": 3)", R"({"type": "CGroundDestroy"})"), {0, -3.6f});
  Handle<GameObject> h(tool);
  // The waits stop just before and just after each limit: 2.9 s and 3.05 s around the button at 3,
  // then 7.85 s and 8.05 s around the removal at 8.
  Seconds(2.9f);
  EXPECT_FALSE(turnEndButton->activeSelf());
  Seconds(0.15f);
  EXPECT_TRUE(turnEndButton->activeSelf()) << "shown once _turnEndReadyTime has passed";
  Seconds(4.8f);  // 7.85 s
  EXPECT_TRUE(h.get()) << "a tool that never touches the ground lives until _destroyTime";
  EXPECT_FALSE(gm->IsRoutineRunning("FailRoutine"));
  Seconds(0.2f);
  EXPECT_FALSE(h.get());
  EXPECT_TRUE(gm->IsRoutineRunning("FailRoutine")) << "the removal ended the turn";
  EXPECT_FALSE(turnEndButton->activeSelf()) << "the removal hides the button";
}

TEST_F(BulletCommonTest, TurnEndTimerDueInTheRemovalFrameLeavesButtonHidden) {
  // Equal times make the button timer and the removal fall due together. Whichever is handled
  // first, the button has to end up hidden.
  GameObject* tool = Throw(Tool(R"("_destroyTime": 0.5, "_turnEndReadyTime": 0.5, "_subBullet": false)"), {0, 20});
  Handle<GameObject> h(tool);
  RB(tool)->SetGravityScale(0);
  Seconds(0.6f);
  EXPECT_FALSE(h.get());
  EXPECT_FALSE(turnEndButton->activeSelf()) << "a removed tool must not bring the button back for the next turn";
}

TEST_F(BulletCommonTest, DestroyBulletEndsTheTurnOnceAndRecordsWhereTheToolEnded) {
  GameObject* tool = Throw(Tool("", R"({"type": "EffectProbe"})"), {1.75f, 2});
  Frames(1);
  // Shown by hand, because otherwise the later check that it is hidden would pass without
  // DestroyBullet doing anything.
  turnEndButton->SetActive(true);
  chick->transform().SetPosition({-0.5f, -3.5f});
  Vec2 at = tool->transform().position();
  CBulletCommon* common = Common(tool);
  common->DestroyBullet();
  EXPECT_TRUE(gm->chickMoveOn) << "TurnCheck offered the next tool and started the walk";
  EXPECT_FLOAT_EQ(gm->startChickPosX, -0.5f);
  EXPECT_FLOAT_EQ(gm->bulletPosX, at.x);
  EXPECT_FALSE(turnEndButton->activeSelf());

  // A second removal before the object is gone (another ground contact, the
  // timer) changes nothing: no second turn end, no second effect.
  gm->chickMoveOn = false;
  common->DestroyBullet();
  EXPECT_FALSE(gm->chickMoveOn);
  EXPECT_EQ(tool->GetComponent<EffectProbe>()->effects, 1);
  Handle<GameObject> h(tool);
  Frames(1);
  EXPECT_FALSE(h.get());
}

TEST_F(BulletCommonTest, RemovalWhileCardsAreOnShowLogsInsteadOfEndingTheTurn) {
  GameObject* tool = Throw(Tool("", R"({"type": "EffectProbe"})"), {0.8f, 2});
  Frames(1);
  // This flag alone switches the removal from ending the turn to logging. The effect, the recorded
  // position and the hidden button stay as in a normal removal.
  gm->cardExist = true;
  turnEndButton->SetActive(true);
  Common(tool)->DestroyBullet();
  EXPECT_FALSE(gm->chickMoveOn) << "no TurnCheck while cards are on show";
  EXPECT_EQ(CountLog(kCardsOnShow), 1);
  EXPECT_EQ(tool->GetComponent<EffectProbe>()->effects, 1) << "the removal effect still plays";
  EXPECT_FLOAT_EQ(gm->bulletPosX, 0.8f);
  EXPECT_FALSE(turnEndButton->activeSelf());
  Handle<GameObject> h(tool);
  Frames(1);
  EXPECT_FALSE(h.get()) << "the tool is removed all the same";
}

TEST_F(BulletCommonTest, LaunchIsOneImpulseAlongTheAimTimesThePower) {
  GameObject* tool = Throw(Tool(R"("_throwPower": 10)"), {0, 0}, {0.6f, 0.8f});
  Frames(1);  // Start: the impulse
  Vec2 v = RB(tool)->velocity();
  EXPECT_NEAR(v.x, 6.0f, 1e-4f) << "impulse / mass 1";
  // The aim (0.6, 0.8) times 10 gives (6, 8). Gravity may already have taken one physics step from
  // y, 9.81 * 0.02 = 0.196, hence the wider tolerance, while x is unaffected.
  EXPECT_NEAR(v.y, 8.0f, 9.81f * 0.02f + 1e-4f);
  Frames(30);
  EXPECT_NEAR(RB(tool)->velocity().x, 6.0f, 1e-4f) << "nothing but gravity acts afterwards";
}

TEST_F(BulletCommonTest, SecondaryObjectsAreNotLaunched) {
  gm->savedBullet.reset();
  GameObject* sub = Throw(Tool(R"("_throwPower": 10, "_subBullet": true)"), {0, 0}, {1, 0});
  // Without gravity a launch impulse is the one thing left that could move it, so the velocity can
  // be compared with exact zero.
  RB(sub)->SetGravityScale(0);
  Frames(2);
  EXPECT_EQ(RB(sub)->velocity(), Vec2(0, 0));
}

TEST_F(BulletCommonTest, SecondaryObjectsCountDownTheirOwnMainToolOnly) {
  TemplateRef mainTpl = Tool(R"("_toolIndex": 8)", R"({"type": "CBulletMain"}, {"type": "EffectProbe"})");
  TemplateRef subTpl = Tool(R"("_subBullet": true, "_destroyTime": 30)");
  GameObject* mainTool = Throw(mainTpl, {0, 5});
  RB(mainTool)->SetGravityScale(0);
  Frames(1);
  ASSERT_EQ(gm->savedBullet.get(), mainTool) << "CBulletPos made it the current tool";
  // Set by hand to match the two pieces thrown next, which attach to the current tool in their
  // first frame.
  mainTool->GetComponent<CBulletMain>()->subBulletCount = 2;
  GameObject* a = Throw(subTpl, {1, 5});
  GameObject* b = Throw(subTpl, {2, 5});
  Frames(1);
  EXPECT_EQ(Common(a)->mainBullet.get(), mainTool);

  Common(a)->DestroySubBullet();
  // The repeated call must not count again: the counter goes from 2 to 1, not to 0, otherwise the
  // main tool would be removed while b is still alive.
  Common(a)->DestroySubBullet();  // once per object
  EXPECT_EQ(mainTool->GetComponent<CBulletMain>()->subBulletCount, 1);
  EXPECT_FALSE(gm->chickMoveOn);
  Common(b)->DestroySubBullet();
  EXPECT_TRUE(Common(mainTool)->removed()) << "the last piece removes the main tool";
  // Taken while the object still exists, to be used further down as a reference to a tool that is
  // gone.
  Handle<GameObject> goneMain(mainTool);
  EXPECT_TRUE(gm->chickMoveOn) << "and that ends the turn";
  Frames(1);
  EXPECT_FALSE(gm->savedBullet.get());

  // A piece outliving its main tool does not count down the next throw's tool.
  GameObject* late = Throw(subTpl, {3, 5});
  Frames(1);
  GameObject* next = Throw(mainTpl, {0, 5});
  Frames(1);
  // With a count of 1, a single wrong countdown would remove this tool, so the mistake would show
  // in both the counter and removed().
  next->GetComponent<CBulletMain>()->subBulletCount = 1;
  Common(late)->mainBullet = goneMain;  // gone already
  Common(late)->DestroySubBullet();
  EXPECT_EQ(CountLog(kMainGone), 1);
  EXPECT_EQ(next->GetComponent<CBulletMain>()->subBulletCount, 1);
  EXPECT_FALSE(Common(next)->removed());
}

struct ScaleCase {
  float start, target;
  int minSteps, maxSteps;  // physics steps until the scale stops moving
  float lo, hi;            // where it ends
};

class ScaleChangeTest : public ToolTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleChangeTest, MovesInFixedStepsUntilItPassesTheTarget) {
  const ScaleCase& c = GetParam();
  GameObject* tool = Throw(Tool(R"("_destroyTime": 60)"), {0, 5});
  RB(tool)->SetGravityScale(0);
  tool->transform().SetLocalScale({c.start, c.start});
  Frames(1);
  // The direction follows from the target's relation to 1, not to the current scale: above 1 the
  // tool only grows, at or below 1 it only shrinks. A scale already past the target on that side
  // does not move at all.
  Common(tool)->ChangeScaleOn(c.target);
  int steps = 0;
  float last = tool->transform().localScale().x;
  for (int i = 0; i < 400; ++i) {
    engine->Tick(0.02f);  // one physics step
    float now = tool->transform().localScale().x;
    // Keeps the number of the last tick that changed the scale. The 400 ticks run well beyond the
    // longest expected 201, so a scale that never stops exceeds maxSteps.
    if (now != last) steps = i + 1;
    last = now;
  }
  EXPECT_GE(steps, c.minSteps);
  EXPECT_LE(steps, c.maxSteps);
  EXPECT_GE(last, c.lo);
  EXPECT_LE(last, c.hi);
  EXPECT_EQ(tool->transform().localScale().y, last) << "uniform";
}

// Shrinking by 0.5 in 50 steps is 0.01 per step, and growing by 1 in 200 steps is 0.005. Rounding
// can cost one extra step, giving 0.49 or 2.005, which the bounds allow.
INSTANTIATE_TEST_SUITE_P(Cases, ScaleChangeTest,
                         ::testing::Values(ScaleCase{1, 0.5f, 50, 51, 0.485f, 0.5f},
                                           ScaleCase{1, 2, 200, 201, 2.0f, 2.006f},
                                           ScaleCase{2, 1.5f, 0, 0, 2, 2},          // already above a target > 1
                                           ScaleCase{0.5f, 1, 0, 0, 0.5f, 0.5f}));  // below a target <= 1

}  // namespace
}  // namespace grumo::tools_test
