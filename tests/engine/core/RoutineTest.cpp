/*
 * Checks the coroutines a component can start: when they resume, how they nest and what stops
 * them. A routine runs inside StartRoutine up to its first wait, and later engine ticks resume it.
 * Ticker's routines log each stage, mostly with the frame number, so the tests can compare exact
 * resume frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace eng {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Ticker : public Component {
  ENG_COMPONENT(Ticker)
 public:
  std::vector<std::string> log;
  Routine Steps(float wait, int count) {
    log.push_back("begin@" + std::to_string(Time::frameCount));
    for (int i = 0; i < count; ++i) {
      co_await Wait(wait);
      log.push_back("tick@" + std::to_string(Time::frameCount));
    }
  }
  Routine Child() {
    log.push_back("child-begin");
    co_await NextFrame();
    log.push_back("child-end@" + std::to_string(Time::frameCount));
  }
  Routine Parent() {
    log.push_back("parent-begin");
    co_await Child();
    log.push_back("parent-end@" + std::to_string(Time::frameCount));
  }
  Routine StopsItself() {
    log.push_back("self");
    // Runs while StartRoutine is still on the stack, since no wait has been reached. The body goes
    // on to the co_await below and is then never resumed.
    StopRoutine("StopsItself");
    co_await NextFrame();
    log.push_back("never");
  }

 private:
  static void Reflect(TypeBuilder<Ticker>&) {}
};
ENG_REGISTER(Ticker)

struct RoutineTest : ::testing::Test {
  Engine engine;
  // Must stay declared after engine, because members are initialized in declaration order and this
  // one uses it.
  Ticker* t = engine.CreateObject("t")->AddComponent<Ticker>();
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Tick(kFrame);
  }
};

TEST_F(RoutineTest, WaitResumesInTheFirstFrameAtLeastThatLateAndRunsToCompletion) {
  Frames(1);  // frame 1
  t->StartRoutine("Steps", t->Steps(0.5f, 2));
  EXPECT_EQ(t->log, std::vector<std::string>{"begin@1"}) << "runs at once up to its first wait";
  Frames(60);
  // Started at t=1/60; due at 31/60 (frame 31) and 61/60 (frame 61).
  EXPECT_EQ(t->log, (std::vector<std::string>{"begin@1", "tick@31", "tick@61"}));
  EXPECT_FALSE(t->IsRoutineRunning("Steps"));
}

TEST_F(RoutineTest, WaitZeroStillWaitsForTheNextFrame) {
  Frames(1);
  t->StartRoutine("Steps", t->Steps(0.0f, 1));
  // A single frame is enough: a zero wait neither continues within StartRoutine nor skips a frame.
  Frames(1);
  EXPECT_EQ(t->log, (std::vector<std::string>{"begin@1", "tick@2"}));
}

TEST_F(RoutineTest, StopByNameAndStopWithTheObject) {
  t->StartRoutine("A", t->Steps(0.1f, 100));
  t->StartRoutine("B", t->Steps(0.1f, 100));
  // 0.1 s is 6 frames, so 7 frames let each routine tick once, even if rounding makes it a frame
  // late. The 6 frames run later hold exactly one more tick of B.
  Frames(7);
  size_t n = t->log.size();
  t->StopRoutine("A");
  EXPECT_FALSE(t->IsRoutineRunning("A"));
  EXPECT_TRUE(t->IsRoutineRunning("B"));
  Frames(6);
  EXPECT_EQ(t->log.size(), n + 1) << "only B ticked";
  Ticker* other = engine.CreateObject("other")->AddComponent<Ticker>();
  other->StartRoutine("B", other->Steps(0.1f, 100));
  engine.Destroy(t->gameObject());
  // Were B of the destroyed ticker resumed, it would write into freed memory
  // (the sanitizer build catches that).
  Frames(12);
  EXPECT_GE(other->log.size(), 2u) << "routines of other objects go on";
}

TEST_F(RoutineTest, DeactivationStopsRoutines) {
  t->StartRoutine("A", t->Steps(0.1f, 100));
  t->gameObject()->SetActive(false);
  // Switching the object back on does not restart the routine. 30 frames would have allowed
  // several ticks, but the log keeps just its first entry.
  t->gameObject()->SetActive(true);
  Frames(30);
  EXPECT_EQ(t->log.size(), 1u);
}

TEST_F(RoutineTest, AwaitingAChildRoutineRunsItToTheEndFirst) {
  Frames(1);
  t->StartRoutine("Parent", t->Parent());
  Frames(2);
  // The parent resumes in the same frame in which the child ends, so awaiting a child costs no
  // extra frame. The second tick adds nothing.
  EXPECT_EQ(t->log, (std::vector<std::string>{"parent-begin", "child-begin", "child-end@2", "parent-end@2"}));
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
  t->StartRoutine("StopsItself", t->StopsItself());
  Frames(3);
  EXPECT_EQ(t->log, std::vector<std::string>{"self"});
}

}  // namespace
}  // namespace eng
