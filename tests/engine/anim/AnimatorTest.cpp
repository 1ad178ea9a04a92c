/*
 * Runs animators through whole engine frames and checks the state, the transform, the probe's
 * fields and the event calls it recorded. Tests mostly parse a small controller with Inline,
 * attach it with Make and let time pass with Frames; the thrower test loads a fixture by name, and
 * the curve test samples AnimationCurve without an engine. Frame counts follow one rule: the
 * default state has already advanced 1/60 s after its first frame, while the frame that takes a
 * transition shows the new state at time 0. Reaching time t after a transition therefore takes 60
 * * t + 1 frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BuildPaths.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/content/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/engine/anim/AnimTestProbe.h"

namespace eng {
namespace {

using test::AnimTestProbe;

constexpr float kFrame = 1.0f / 60;

// A parse error is reported with its text but doesn't stop the test, so the caller then gets a
// null controller.
std::shared_ptr<const AnimatorController> Inline(const char* text) {
  std::string error;
  auto c = AnimatorController::Parse(nlohmann::json::parse(text), "inline", "inline.json", error);
  EXPECT_TRUE(c) << error;
  return c;
}

// Gives each test its own engine, with the fixture folder as asset root and an empty controller
// cache. The root and the cache are shared by the whole process, so TearDown restores the one and
// clears the other.
class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = Assets::Root();
    Assets::SetRoot(GRUMO_TEST_FIXTURES);
    AnimatorController::ClearCache();
    Log::SetEcho(false);
    // Tests that count log lines need the log to start empty.
    Log::Drain();
  }
  void TearDown() override {
    AnimatorController::ClearCache();
    Assets::SetRoot(saved_);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Tick(kFrame);
  }
  // An object with a probe and an animator playing the given controller.
  Animator* Make(const std::string& name, std::shared_ptr<const AnimatorController> c, GameObject* parent = nullptr) {
    GameObject* o = engine.CreateObject(name, parent);
    o->AddComponent<AnimTestProbe>();
    auto* a = o->AddComponent<Animator>();
    a->UseController(std::move(c));
    return a;
  }
  static AnimTestProbe* Probe(Animator* a) { return a->gameObject()->GetComponent<AnimTestProbe>(); }

  // As a member, the engine is built before SetUp and destroyed only after TearDown has put the
  // root back.
  Engine engine;
  std::filesystem::path saved_;
};

TEST_F(AnimatorTest, ThrowerFollowsTriggerBoolAndFloatThroughItsAimStates) {
  GameObject* chick = engine.CreateObject("Chick");
  GameObject* hand = engine.CreateObject("Hand", chick);
  auto* probe = chick->AddComponent<AnimTestProbe>();
  auto* a = chick->AddComponent<Animator>();
  a->SetController("Thrower");
  ASSERT_NE(a->controller(), nullptr);
  Frames(2);
  EXPECT_EQ(a->currentState(), "Idle");

  a->SetTrigger("ShotReady");
  // One frame is enough both to take the transition and to apply the new clip's keys at time 0,
  // which the sprite and the hand show.
  Frames(1);
  EXPECT_EQ(a->currentState(), "Ready");
  EXPECT_EQ(probe->sprite.path, "Chick/Chick_Ready");
  EXPECT_FALSE(hand->activeSelf());  // keyed off at 0, on at 0.1
  // 7 frames are 0.117 s, just past the hand's key at 0.1 s.
  Frames(7);
  EXPECT_TRUE(hand->activeSelf());

  // Pressed with no direction yet: neither aim state.
  a->SetBool("isPressed", true);
  Frames(2);
  EXPECT_EQ(a->currentState(), "Ready");
  a->SetFloat("SeeDirect", 0.5f);
  Frames(1);
  EXPECT_EQ(a->currentState(), "AimRight");
  a->SetFloat("SeeDirect", -0.02f);  // inside the dead band: stays
  Frames(3);
  EXPECT_EQ(a->currentState(), "AimRight");
  a->SetFloat("SeeDirect", -0.5f);
  Frames(1);
  EXPECT_EQ(a->currentState(), "AimLeft");
  Frames(20);
  EXPECT_NEAR(chick->transform().localRotation(), 12.0f, 1e-4);

  a->SetBool("isPressed", false);
  a->SetTrigger("ShotLeft");
  Frames(1);
  EXPECT_EQ(a->currentState(), "ThrowLeft");
  EXPECT_EQ(probe->sprite.path, "Chick/Chick_Throw1");
  // The frame that entered ThrowLeft stood at time 0, so this is 12/60 = 0.2 s into the throw.
  Frames(12);
  EXPECT_EQ(probe->sprite.path, "Chick/Chick_Throw2");
  EXPECT_FALSE(hand->activeSelf());
  Frames(12);  // 0.4 s in: the end event runs and the exit time returns to Idle
  EXPECT_EQ(a->currentState(), "Idle");
  // The event passes the number first and the text second, and Mark stores them as text:number. A
  // single entry shows that the end event ran once.
  EXPECT_EQ(probe->calls, std::vector<std::string>{"thrown:1"});
  EXPECT_FALSE(a->GetBool("isPressed"));
}

// B's event at time 0 turns each entry into B into one recorded call, so the tests can count
// entries. An exitTime is a fraction of the clip: 1 means the end of B's 0.1 s, after which it
// goes back to A without a trigger.
constexpr const char* kPingPong = R"({
  "parameters": {"Go": "trigger", "Other": "trigger"},
  "defaultState": "A",
  "states": {
    "A": {},
    "B": {"clip": {"length": 0.1, "events": [{"time": 0, "call": "Mark", "args": [0, "B"]}]}}
  },
  "transitions": [
    {"from": "A", "to": "B", "conditions": [{"param": "Go"}]},
    {"from": "B", "to": "A", "exitTime": 1}
  ]
})";

TEST_F(AnimatorTest, TriggerIsUsedUpByOneTransitionAndOtherwiseStaysSet) {
  Animator* a = Make("Card", Inline(kPingPong));
  AnimTestProbe* p = Probe(a);
  a->SetTrigger("Go");
  // 60 frames are 1 s, time for several rounds of A and B if the trigger stayed set.
  Frames(60);
  EXPECT_EQ(p->calls.size(), 1u) << "B entered again: the trigger was not used up";
  EXPECT_EQ(a->currentState(), "A");

  // Set while in B, where nothing tests it: it waits and fires from A.
  a->SetTrigger("Go");
  // This entry is the second call. The trigger set next waits out the rest of B's 0.1 s, then
  // leads from A into B again, which makes the third.
  Frames(1);
  ASSERT_EQ(a->currentState(), "B");
  a->SetTrigger("Go");
  Frames(30);
  EXPECT_EQ(p->calls.size(), 3u);

  // The first trigger enters B for the fourth call. The second is withdrawn while B still plays,
  // so the machine then stays in A.
  a->SetTrigger("Go");
  Frames(1);
  a->SetTrigger("Go");
  a->ResetTrigger("Go");
  Frames(30);
  EXPECT_EQ(p->calls.size(), 4u) << "a reset trigger still fired";
}

TEST_F(AnimatorTest, AnyStateTransitionOnAHeldBoolDoesNotRestartItsState) {
  Animator* a = Make("Grumo", Inline(R"({
    "parameters": {"Scare": "bool"},
    "defaultState": "Idle",
    "states": {"Idle": {}, "Scared": {"clip": {"loop": true, "length": 1,
      "curves": [{"property": "position.y", "keys": [[0, 0], [1, 1]]}]}}},
    "transitions": [{"from": "any", "to": "Scared", "conditions": [{"param": "Scare", "eq": true}]}]
  })"));
  a->SetBool("Scare", true);
  // The first frame enters Scared at time 0 and the other 30 bring it to 0.5 s of its 1 s clip. If
  // the held bool restarted the state on each frame, the time would stay near 0.
  Frames(31);
  EXPECT_EQ(a->currentState(), "Scared");
  EXPECT_NEAR(a->normalizedTime(), 0.5f, 1e-4);
  EXPECT_NEAR(a->transform()->localPosition().y, 0.5f, 1e-4);
  // Unlike a trigger, a bool isn't used up by its transition, so leaving the state by hand lasts
  // only until the next frame.
  a->Play("Idle");
  Frames(1);
  EXPECT_EQ(a->currentState(), "Scared");  // the bool still holds
}

TEST_F(AnimatorTest, IntConditionsCompareWholeNumbers) {
  Animator* a = Make("Counter", Inline(R"({
    "parameters": {"Count": "int"},
    "defaultState": "Zero",
    "states": {"Zero": {}, "One": {}, "Many": {}, "Odd": {}},
    "transitions": [
      {"from": "any", "to": "Many", "conditions": [{"param": "Count", "gt": 1}, {"param": "Count", "ne": 3}]},
      {"from": "any", "to": "Odd", "conditions": [{"param": "Count", "eq": 3}]},
      {"from": "any", "to": "One", "conditions": [{"param": "Count", "eq": 1}]},
      {"from": "any", "to": "Zero", "conditions": [{"param": "Count", "lt": 1}]}
    ]
  })"));
  // Each expected state differs from the one before, so a step that changed nothing would fail. 5
  // passes both conditions of Many; 3 passes "gt" 1 but fails "ne" 3, which leaves it to Odd.
  const std::pair<int, const char*> steps[] = {{1, "One"}, {5, "Many"}, {3, "Odd"}, {2, "Many"}, {-4, "Zero"}};
  for (auto [count, want] : steps) {
    a->SetInteger("Count", count);
    Frames(1);
    EXPECT_EQ(a->currentState(), want) << "Count " << count;
  }
}

// Samples outside the keys hold the nearest end: 0 before the first key, 4 after the last. Step
// keeps the earlier key until the next one's exact time, so 0.99 gives 0 and 1 gives 10. Smooth
// eases with 3u² - 2u³: at u = 0.25 that is 0.15625, times 10 is 1.5625.
TEST(AnimationCurveTest, SampledValuesBetweenAndAroundKeys) {
  AnimationCurve c;
  c.times = {0, 1, 2};
  c.numbers = {0, 10, 4};
  struct Case {
    CurveInterp interp;
    float t, want;
  } cases[] = {
      {CurveInterp::Linear, -0.5f, 0}, {CurveInterp::Linear, 0.25f, 2.5f}, {CurveInterp::Linear, 1.5f, 7},
      {CurveInterp::Linear, 3, 4},     {CurveInterp::Step, 0.99f, 0},      {CurveInterp::Step, 1, 10},
      {CurveInterp::Step, 2.5f, 4},    {CurveInterp::Smooth, 0.5f, 5},     {CurveInterp::Smooth, 0.25f, 1.5625f},
  };
  for (const Case& k : cases) {
    c.interp = k.interp;
    EXPECT_NEAR(c.Sample(k.t).v[0], k.want, 1e-5) << "interp " << static_cast<int>(k.interp) << " at t=" << k.t;
  }

  // With a width of 2 the numbers lie key by key: (0, 0), then (2, -4). Time 0.125 is a quarter of
  // the way to 0.5, giving (0.5, -1), which also shows that a curve is linear when no interp is
  // set.
  AnimationCurve pos;
  pos.width = 2;
  pos.times = {0, 0.5f};
  pos.numbers = {0, 0, 2, -4};
  CurveSample s = pos.Sample(0.125f);
  EXPECT_FLOAT_EQ(s.v[0], 0.5f);
  EXPECT_FLOAT_EQ(s.v[1], -1.0f);
}

TEST_F(AnimatorTest, ClipsMoveScaleAndTurnTheObjectAndLoopsWrap) {
  Animator* a = Make("Piece", Inline(R"({
    "parameters": {"Spin": "trigger"},
    "defaultState": "Fly",
    "states": {
      "Fly": {"clip": {"length": 1, "curves": [
        {"property": "position", "keys": [[0, [0, 0]], [1, [2, -4]]]},
        {"property": "scale", "keys": [[0, 0.5], [1, 1.5]]}]}},
      "Spin": {"clip": {"loop": true, "length": 1, "curves": [{"property": "rotation", "keys": [[0, 0], [1, 360]]}]}}
    },
    "transitions": [{"from": "any", "to": "Spin", "conditions": [{"param": "Spin"}]}]
  })"));
  Transform& t = *a->transform();
  // 30 frames are 0.5 s, halfway through each curve. The scale keys hold one number, which must
  // reach both axes.
  Frames(30);
  EXPECT_NEAR(t.localPosition().x, 1.0f, 1e-4);
  EXPECT_NEAR(t.localPosition().y, -2.0f, 1e-4);
  EXPECT_NEAR(t.localScale().x, 1.0f, 1e-4);
  EXPECT_NEAR(t.localScale().y, 1.0f, 1e-4);
  Frames(60);  // held at the last key
  EXPECT_NEAR(t.localPosition().y, -4.0f, 1e-4);
  a->SetTrigger("Spin");
  // One frame enters the spin and 90 more make 1.5 s. The 1 s loop wraps that to 0.5 s, half of
  // 360 degrees.
  Frames(91);  // 1.5 s into the spin
  EXPECT_NEAR(t.localRotation(), 180.0f, 1e-2);
}

TEST_F(AnimatorTest, FinishedClipLeavesItsPropertiesToGameCode) {
  Animator* a = Make("Badge", Inline(R"({"states": {"Pop": {"clip": {"length": 0.1,
      "curves": [{"property": "position", "keys": [[0, [0, 0]], [0.1, [1, 1]]]}]}}}})"));
  // 10 frames are 0.167 s, so the 0.1 s clip has written its last key and finished before game
  // code moves the object.
  Frames(10);
  Transform& t = *a->transform();
  EXPECT_EQ(t.localPosition(), Vec2(1, 1));
  t.SetLocalPosition({5, 5});
  // The version must stay the same as well as the position, so the finished clip is held to
  // leaving the transform alone.
  std::uint64_t v = t.version();
  Frames(10);
  EXPECT_EQ(t.localPosition(), Vec2(5, 5));
  EXPECT_EQ(t.version(), v);
}

TEST_F(AnimatorTest, EventsFireOnceAtTheirTimeAndOncePerLoopPass) {
  Animator* once = Make("Once", Inline(R"({"states": {"S": {"clip": {"length": 1,
      "events": [{"time": 0.5, "call": "Mark", "args": [7, "half"]}, {"time": 1, "call": "Mark", "args": [8, "end"]}]}}}})"));
  Animator* loop = Make("Loop", Inline(R"({"states": {"S": {"clip": {"loop": true, "length": 0.25,
      "events": [{"time": 0.1, "call": "Mark", "args": [1, "tick"]}]}}}})"));
  // 29 frames are 0.483 s, just short of the event at 0.5.
  Frames(29);
  EXPECT_TRUE(Probe(once)->calls.empty());
  Frames(1);  // t = 0.5
  EXPECT_EQ(Probe(once)->calls, std::vector<std::string>{"half:7"});
  // This makes 120 frames, or 2 s. The clip that doesn't loop ended at 1 s, and its events must
  // not repeat in the second after that.
  Frames(90);
  EXPECT_EQ(Probe(once)->calls, (std::vector<std::string>{"half:7", "end:8"}));
  // 2 s of a 0.25 s loop with its event at 0.1 of each pass.
  EXPECT_EQ(Probe(loop)->calls.size(), 8u);

  // One long frame covering several passes still runs each pass's event.
  engine.Tick(1.0f);
  EXPECT_EQ(Probe(loop)->calls.size(), 12u);
}

// Shown has a clip of length 0 whose only key sets the scale back to 1, undoing the 0 that Closing
// leaves behind. Spare takes part in no transition; its default of 3 lets the test see whether
// parameters are reset.
constexpr const char* kPopup = R"({
  "parameters": {"Close": "trigger", "Spare": {"type": "int", "default": 3}},
  "defaultState": "Shown",
  "states": {
    "Shown": {"clip": {"length": 0, "curves": [{"property": "scale", "keys": [[0, 1]]}]}},
    "Closing": {"clip": {"length": 0.2, "curves": [
      {"property": "scale", "keys": [[0, 1], [0.2, 0]]},
      {"property": "active", "keys": [[0, true], [0.2, false]]}]}}
  },
  "transitions": [{"from": "Shown", "to": "Closing", "conditions": [{"param": "Close"}]}]
})";

TEST_F(AnimatorTest, ActiveKeyHidesTheObjectAndReenablingRestartsTheMachine) {
  Animator* a = Make("Window", Inline(kPopup));
  GameObject* w = a->gameObject();
  Frames(1);
  a->SetInteger("Spare", 9);
  a->SetTrigger("Close");
  Frames(13);  // the frame that sees the trigger shows time 0, then 0.2 s
  EXPECT_FALSE(w->activeSelf());
  EXPECT_NEAR(w->transform().localScale().x, 0.0f, 1e-4);

  Frames(5);  // an inactive animator does not run
  // Enabling resets the machine at once: the state and the parameter are checked before another
  // frame runs, and the 9 set earlier is gone.
  w->SetActive(true);
  EXPECT_EQ(a->currentState(), "Shown");
  EXPECT_EQ(a->GetInteger("Spare"), 3);
  // The scale is written only when the animator runs, so it takes a frame to come back to 1.
  Frames(1);
  EXPECT_EQ(w->transform().localScale().x, 1.0f);
  EXPECT_TRUE(w->activeSelf());
}

TEST_F(AnimatorTest, EventThatDeactivatesItsObjectStopsThePassSafely) {
  Animator* a = Make("Notice", Inline(R"({"states": {"S": {"clip": {"length": 0.1,
      "events": [{"time": 0.05, "call": "Hide"}, {"time": 0.05, "call": "Mark", "args": [1, "after"]}]}}}})"));
  // Both events fall due in the same frame and run in the order listed. Once Hide has switched the
  // object off, the Mark after it must not run, so no call is recorded.
  Frames(10);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_TRUE(Probe(a)->calls.empty());
}

TEST_F(AnimatorTest, ReflectedFieldKeysDriveAlphaSpriteIntsAndColours) {
  Animator* a = Make("Card", Inline(R"({"states": {"S": {"clip": {"length": 1, "curves": [
      {"component": "AnimTestProbe", "field": "alpha", "keys": [[0, 0], [1, 1]]},
      {"component": "AnimTestProbe", "field": "count", "keys": [[0, 0], [1, 10]]},
      {"path": "Icon", "component": "AnimTestProbe", "field": "color", "keys": [[0, [1, 0, 0, 1]], [1, [0, 0, 1, 0.5]]]},
      {"path": "Icon", "component": "AnimTestProbe", "field": "sprite", "keys": [[0, "Card/A"], [0.5, "Card/B"]]}]}}}})"));
  // Icon is created after the animator got its controller but before the first frame, and the path
  // "Icon" must still find it.
  GameObject* icon = engine.CreateObject("Icon", a->gameObject());
  auto* iconProbe = icon->AddComponent<AnimTestProbe>();
  // At 0.3 of each curve, count is 3 of 10, red falls from 1 to 0.7 and the colour's alpha from 1
  // to 0.85. A sprite can't be blended, so it stays at its first key until 0.5 s.
  Frames(18);  // 0.3 s
  EXPECT_NEAR(Probe(a)->color.a, 0.3f, 1e-4);
  EXPECT_EQ(Probe(a)->count, 3);
  EXPECT_NEAR(iconProbe->color.r, 0.7f, 1e-4);
  EXPECT_NEAR(iconProbe->color.b, 0.3f, 1e-4);
  EXPECT_NEAR(iconProbe->color.a, 0.85f, 1e-4);
  EXPECT_EQ(iconProbe->sprite.path, "Card/A");
  Frames(12);
  EXPECT_EQ(iconProbe->sprite.path, "Card/B");
}

TEST_F(AnimatorTest, MissingTargetsAndParametersAreReportedOnceNotFatal) {
  Animator* a = Make("Lonely", Inline(R"({"parameters": {"On": "bool"}, "states": {"S": {"clip": {"length": 1,
      "curves": [{"path": "Gone", "property": "scale", "keys": [[0, 1], [1, 2]]}]}}}})"));
  // The curve fails to find its child from the first frame on, and five frames must still log it
  // once.
  Frames(5);
  a->SetTrigger("Nope");
  a->SetTrigger("Nope");
  // "On" exists but is a bool, which gets a message of its own, apart from the one for an unknown
  // name.
  a->SetTrigger("On");
  auto lines = Log::Drain();
  auto count = [&](const std::string& s) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(s) != std::string::npos; });
  };
  EXPECT_EQ(count("Animator on 'Lonely' (controller 'inline'): curve 'Gone:scale': no child 'Gone'"), 1);
  EXPECT_EQ(count("SetTrigger: no parameter 'Nope'"), 1);
  EXPECT_EQ(count("parameter 'On' is a bool, not a trigger"), 1);
}

TEST_F(AnimatorTest, SystemSkipsInactiveAndDestroyedAnimators) {
  Animator* a = Make("A", Inline(kPingPong));
  Animator* b = Make("B", Inline(kPingPong));
  Frames(1);
  auto& sys = *engine.GetSubsystem<AnimationSystem>();
  EXPECT_EQ(sys.size(), 2u);
  // Inactive and destroyed animators both leave the system's list, so it is empty after the two
  // frames.
  b->gameObject()->SetActive(false);
  Destroy(a->gameObject());
  Frames(2);  // removed after the frame's animation phase, dropped at the next
  EXPECT_EQ(sys.size(), 0u);
  b->gameObject()->SetActive(true);
  // The trigger comes after the enabling, because enabling puts parameters back to their defaults.
  b->SetTrigger("Go");
  // A single frame must both list the animator again and run it, or B would not be reached.
  Frames(1);
  EXPECT_EQ(sys.size(), 1u);
  EXPECT_EQ(b->currentState(), "B");
}

}  // namespace
}  // namespace eng
