/*
 * Checks how a Rigidbody2D turns forces, impulses, gravity, frozen axes and moves of its object
 * into velocity and position. Each test builds its objects through the shared fixture, sets the
 * body up, runs a number of fixed steps and compares the outcome with a value worked out from the
 * step length. Gravity is switched off where only the applied force or velocity should count. The
 * loops over cases destroy their object at the end of each pass, because the passes share one
 * world.
 */
#include "PhysicsScene.h"

namespace eng::physics_test {
namespace {

using BodyMotionTest = PhysicsTest;

// Seconds per step. The expected values below hold only while one step of the fixture advances the
// world by this much, so that 50 steps make one second.
constexpr float kDt = 0.02f;

TEST_F(BodyMotionTest, ForceActsForOneStepAndImpulseAtOnce) {
  struct Case {
    const char* name;
    float massOverride;  // 0: from density (a 1 x 1 box of density 1)
    Vec2 force;          // added twice before one step
    Vec2 impulse;
    float mass;
  } cases[] = {
      {"force, density mass", 0, {5, 0}, {}, 1},
      {"force, set mass", 2.5f, {0, 25}, {}, 2.5f},
      {"impulse, density mass", 0, {}, {3, 0}, 1},
      {"impulse, set mass", 2.5f, {}, {0, -5}, 2.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* box = Box(c.name, {0, 0});
    Rigidbody2D* rb = Body(box);
    rb->SetGravityScale(0);
    if (c.massOverride > 0) rb->SetMass(c.massOverride);
    EXPECT_NEAR(rb->mass(), c.mass, 1e-5f);

    rb->AddImpulse(c.impulse);
    // An impulse shows in the velocity with no step in between: 3 on a mass of 1 gives 3, and -5
    // on a mass of 2.5 gives -2.
    Vec2 afterImpulse = c.impulse / c.mass;
    EXPECT_NEAR(rb->velocity().x, afterImpulse.x, 1e-5f);
    EXPECT_NEAR(rb->velocity().y, afterImpulse.y, 1e-5f);

    rb->AddForce(c.force);
    rb->AddForce(c.force);  // forces of one frame add up
    Steps(1);
    // A force acts for the length of one step: 5 added twice on mass 1 gives 5 * 2 * 0.02 = 0.2,
    // and 25 added twice on mass 2.5 gives 0.4.
    Vec2 expected = afterImpulse + c.force * 2 * kDt / c.mass;
    EXPECT_NEAR(rb->velocity().x, expected.x, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, expected.y, 1e-4f);
    Steps(1);  // and are cleared after their step
    EXPECT_NEAR(rb->velocity().x, expected.x, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, expected.y, 1e-4f);
    engine.DestroyImmediate(box);
  }
}

TEST_F(BodyMotionTest, GravityScaleSetsTheFall) {
  for (float scale : {1.0f, 0.0f, -0.5f}) {
    SCOPED_TRACE(scale);
    GameObject* ball = Ball("Ball", {0, 0});
    Body(ball)->SetGravityScale(scale);
    Steps(50);
    // The 50 steps last one second, so the speed reached equals gravity times scale: -9.81, 0 and
    // 4.905.
    EXPECT_NEAR(Body(ball)->velocity().y, -9.81f * scale * 50 * kDt, 1e-3f);
    EXPECT_NEAR(Body(ball)->velocity().x, 0, 1e-6f);
    if (scale < 0) {
      EXPECT_GT(ball->transform().position().y, 1.0f) << "negative scale rises";
    }
    engine.DestroyImmediate(ball);
  }
  world.SetGravity({2, 0});  // the world's gravity is the one every scale multiplies
  GameObject* ball = Ball("Ball", {0, 0});
  Body(ball)->SetGravityScale(0.5f);
  Steps(50);
  EXPECT_NEAR(Body(ball)->velocity().x, 2 * 0.5f * 50 * kDt, 1e-4f);
  EXPECT_NEAR(Body(ball)->velocity().y, 0, 1e-6f);
}

TEST_F(BodyMotionTest, KinematicBodyKeepsItsVelocityAgainstGravityAndForces) {
  GameObject* k = Box("Lift", {0, 0}, {1, 1}, RigidbodyType2D::Kinematic);
  Rigidbody2D* rb = Body(k);
  rb->SetVelocity({1, 0});
  for (int i = 0; i < 50; ++i) {
    rb->AddForce({0, 100});
    rb->AddImpulse({0, 5});
    Steps(1);
  }
  EXPECT_EQ(rb->velocity(), Vec2(1, 0));
  EXPECT_NEAR(k->transform().position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(k->transform().position().y, 0.0f, 1e-6f);
  rb->SetKinematic(false);  // back to dynamic: gravity takes it
  Steps(5);
  // Five steps of gravity give 5 * 0.02 * -9.81, about -0.98. The upward forces added while the
  // body was kinematic must not reappear here.
  EXPECT_LT(rb->velocity().y, -0.9f);
}

TEST_F(BodyMotionTest, FrozenAxesAndRotationStayPut) {
  struct Case {
    bool x, y, rot;
  } cases[] = {
      {true, false, false}, {false, true, false}, {true, true, false}, {false, false, true}, {true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "x=" << c.x << " y=" << c.y << " rot=" << c.rot);
    GameObject* box = Box("Frozen", {2, 3});
    Rigidbody2D* rb = Body(box);
    rb->SetFreezePositionX(c.x);
    rb->SetFreezePositionY(c.y);
    rb->SetFreezeRotation(c.rot);
    for (int i = 0; i < 25; ++i) {
      rb->AddForce({20, 0});
      rb->AddTorque(5);
      Steps(1);
    }
    Vec2 p = box->transform().position();
    float r = box->transform().rotation();
    // Comparing two booleans tests both directions: a frozen axis must have held still and a free
    // one must have moved. The force drives x, gravity drives y and the torque drives the
    // rotation.
    EXPECT_EQ(std::abs(p.x - 2) < 1e-4f, c.x) << p.x;
    EXPECT_EQ(std::abs(p.y - 3) < 1e-4f, c.y) << p.y;
    EXPECT_EQ(std::abs(r) < 1e-4f, c.rot) << r;
    EXPECT_EQ(std::abs(rb->velocity().x) < 1e-4f, c.x);
    EXPECT_EQ(std::abs(rb->velocity().y) < 1e-4f, c.y);
    // Moving a frozen body moves where it is held.
    box->transform().SetPosition({-4, 1});
    Steps(10);
    // A free axis must have left the new place again, since the velocity built up earlier carries
    // on.
    EXPECT_EQ(std::abs(box->transform().position().x + 4) < 1e-3f, c.x);
    EXPECT_EQ(std::abs(box->transform().position().y - 1) < 1e-3f, c.y);
    engine.DestroyImmediate(box);
  }
}

TEST_F(BodyMotionTest, RestingBodySleepsWithZeroVelocityAndSettingVelocityWakesIt) {
  Ground();
  GameObject* box = Box("Crate", {0, 0.5f});
  Rigidbody2D* rb = Body(box);
  // The box starts with its underside on the floor, and these three seconds give it time to fall
  // asleep.
  Steps(150);
  ASSERT_TRUE(rb->sleeping());
  EXPECT_EQ(rb->velocity(), Vec2(0, 0));
  rb->SetVelocity({0, 3});
  EXPECT_FALSE(rb->sleeping());
  EXPECT_EQ(rb->velocity(), Vec2(0, 3)) << "replaced, not added";
  Steps(1);
  EXPECT_GT(box->transform().position().y, 0.5f);
}

TEST_F(BodyMotionTest, MovingTheObjectMovesItsBody) {
  GameObject* box = Box("Crate", {0, 0});
  Rigidbody2D* rb = Body(box);
  rb->SetGravityScale(0);
  rb->SetVelocity({1, 0});
  Steps(1);
  box->transform().SetPosition({5, 5});
  box->transform().SetRotation(30);
  EXPECT_NEAR(rb->velocity().x, 1, 1e-6f) << "a teleport keeps the velocity";
  Steps(1);
  // One step at speed 1 from the new place: 5 + 0.02 = 5.02.
  EXPECT_NEAR(rb->position().x, 5 + kDt, 1e-4f);
  EXPECT_NEAR(rb->position().y, 5, 1e-4f);
  EXPECT_NEAR(rb->rotation(), 30, 1e-3f);
  // A parent carrying the object carries the body too.
  GameObject* carrier = engine.CreateObject("Carrier");
  box->transform().SetParent(&carrier->transform());
  rb->SetVelocity({0, 0});
  carrier->transform().SetPosition({-2, 0});
  Steps(1);
  // The velocity was zeroed before the move, so the carrier's shift is the only change: 5.02 - 2 =
  // 3.02.
  EXPECT_NEAR(rb->position().x, 5 + kDt - 2, 1e-4f);
}

}  // namespace
}  // namespace eng::physics_test
