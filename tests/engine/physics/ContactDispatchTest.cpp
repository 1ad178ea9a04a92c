/*
 * Checks which objects hear about a contact, how often, and with what data. Most tests attach a
 * ContactLog to one or both sides, run steps and compare the recorded names, counts and velocities
 * with the expected ones. Others hang callbacks on the log that destroy objects during dispatch,
 * then check who was still told and what is left in the world. Tests that run several cases build
 * a new engine for each, so no contacts remain from the case before.
 */
#include <map>

#include "PhysicsScene.h"
#include "engine/physics/Collider2D.h"

namespace eng::physics_test {
namespace {

using ContactTest = PhysicsTest;

TEST_F(ContactTest, BeginReachesBothSidesOncePerTouchWithPostStepVelocity) {
  GameObject* ground = Ground();
  GameObject* box = Box("Crate", {0, 1.5f});
  box->tag = "Crate";
  ContactLog* boxLog = Log(box);
  ContactLog* groundLog = Log(ground);

  // Step until the first touch and look at what the callback read.
  int steps = 0;
  while (boxLog->enters.empty() && steps++ < 100) Steps(1);
  // The loop ends on the step that made the first touch, so the body still has the velocity the
  // callback saw. The exact comparison further down depends on that.
  ASSERT_EQ(boxLog->enters.size(), 1u);
  const ContactLog::Hit& hit = boxLog->enters[0];
  EXPECT_EQ(hit.other, "Ground");
  EXPECT_EQ(hit.otherTag, "Ground");
  EXPECT_EQ(hit.ownVelocity, Body(box)->velocity()) << "the callback runs after the step";
  // The box's underside starts at y = 1, and a fall of 1 reaches sqrt(2 * 9.81), about 4.4. The
  // bound of 3 leaves room for the step size.
  EXPECT_LT(hit.relativeVelocity.y, -3.0f) << "impact speed of a one-metre fall";
  // Both values are negative or near zero. The relative velocity dates from before the impact and
  // the own velocity from after it, so the latter must have lost more than half of the speed.
  EXPECT_GT(hit.ownVelocity.y, hit.relativeVelocity.y * 0.5f) << "the solver already stopped the box";
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f) << "the normal points from the ground to the box";
  // A flat box on a flat floor touches at both lower corners.
  EXPECT_EQ(hit.points, 2);
  ASSERT_EQ(groundLog->enters.size(), 1u);
  EXPECT_EQ(groundLog->enters[0].otherTag, "Crate");
  // The same contact seen from the ground: the normal is turned round for the other side.
  EXPECT_NEAR(groundLog->enters[0].normal.y, -1.0f, 1e-4f);

  Steps(100);  // resting contact begins nothing new
  EXPECT_EQ(boxLog->enters.size(), 1u);
  EXPECT_EQ(groundLog->enters.size(), 1u);

  box->transform().SetPosition({0, 3});  // lifted: the next landing is a new touch
  Steps(100);
  EXPECT_EQ(boxLog->enters.size(), 2u);
  EXPECT_EQ(groundLog->enters.size(), 2u);
}

TEST_F(ContactTest, ChildColliderReportsToChildAndBodyHolderButNeverToItsOwnBody) {
  Ground();
  GameObject* holder = engine.CreateObject("Holder");
  holder->transform().SetPosition({0, 1});
  auto* rb = holder->AddComponent<Rigidbody2D>();
  // Two overlapping parts of one body: they must never touch each other.
  GameObject* left = engine.CreateObject("Left", holder);
  left->transform().SetLocalPosition({-0.25f, 0});
  auto* leftCollider = left->AddComponent<BoxCollider2D>();
  GameObject* right = engine.CreateObject("Right", holder);
  right->transform().SetLocalPosition({0.25f, 0});
  right->AddComponent<BoxCollider2D>();
  ContactLog* holderLog = Log(holder);
  ContactLog* leftLog = Log(left);

  Steps(60);
  EXPECT_EQ(leftCollider->attachedRigidbody(), rb);
  ASSERT_EQ(leftLog->enters.size(), 1u);
  EXPECT_EQ(leftLog->enters[0].other, "Ground");
  ASSERT_EQ(holderLog->enters.size(), 2u) << "one per child collider";
  // Both children may land in the same step in either order, so the names are compared as a
  // multiset.
  std::multiset<std::string> own{holderLog->enters[0].own, holderLog->enters[1].own};
  EXPECT_EQ(own, (std::multiset<std::string>{"Left", "Right"}));
  for (const auto& h : holderLog->enters) EXPECT_EQ(h.other, "Ground");
}

TEST_F(ContactTest, TriggerEnterOnceThenStayEveryStepWhileOverlapping) {
  for (bool ballIsTrigger : {false, true}) {
    SCOPED_TRACE(ballIsTrigger ? "trigger ball" : "solid ball");
    Engine e;  // a fresh world per case
    PhysicsWorld& w = e.EnsureSubsystem<PhysicsWorld>();
    (void)w;
    GameObject* ground = e.CreateObject("Ground");
    ground->transform().SetPosition({0, -0.5f});
    ground->AddComponent<BoxCollider2D>()->SetSize({40, 1});
    GameObject* zone = e.CreateObject("Zone");
    zone->transform().SetPosition({0, 3});
    auto* zoneBox = zone->AddComponent<BoxCollider2D>();
    zoneBox->SetSize({4, 1});
    zoneBox->SetTrigger(true);
    GameObject* ball = e.CreateObject("Ball");
    ball->transform().SetPosition({0, 6});
    ball->AddComponent<Rigidbody2D>();
    auto* circle = ball->AddComponent<CircleCollider2D>();
    circle->SetRadius(0.25f);
    circle->SetTrigger(ballIsTrigger);
    ContactLog* ballLog = ball->AddComponent<ContactLog>();
    ContactLog* zoneLog = zone->AddComponent<ContactLog>();
    std::vector<float> stayHeights;
    int stepsInZone = 0;
    // Counted by name because a trigger ball also overlaps the ground, and those stays must not
    // mix with the zone's.
    auto zoneStays = [&] { return std::count(ballLog->triggerStays.begin(), ballLog->triggerStays.end(), "Zone"); };
    for (int i = 0; i < 100; ++i) {
      // A count that grew during the tick means a stay was sent in it. That pairs each stay with
      // the height the ball had after that same tick.
      auto before = zoneStays();
      e.Tick(0.02f);
      float y = ball->transform().position().y;
      // The zone's half height of 0.5 plus the radius of 0.25: the ball overlaps while its centre
      // is between 2.25 and 3.75.
      if (std::abs(y - 3) < 0.5f + 0.25f) ++stepsInZone;
      if (zoneStays() > before) stayHeights.push_back(y);
    }
    ASSERT_FALSE(ballLog->triggerEnters.empty());
    EXPECT_EQ(ballLog->triggerEnters[0], "Zone");
    EXPECT_EQ(std::count(ballLog->triggerEnters.begin(), ballLog->triggerEnters.end(), "Zone"), 1);
    EXPECT_EQ(zoneLog->triggerEnters, std::vector<std::string>{"Ball"});
    EXPECT_TRUE(zoneLog->enters.empty()) << "a trigger never sends contact-begin";
    EXPECT_GE(stepsInZone, 4);
    // One step of difference is allowed, since the stays and this height check may disagree at the
    // edge of the zone.
    EXPECT_NEAR(static_cast<int>(stayHeights.size()), stepsInZone, 1);
    // The ball passes the zone at about 8 units a second, or 0.16 per tick, so the extra 0.2
    // covers roughly one tick of travel.
    for (float y : stayHeights) EXPECT_LT(std::abs(y - 3), 0.5f + 0.25f + 0.2f) << "stay only while overlapping";
    // Both sides of the overlap must have received the same number of stays.
    EXPECT_EQ(zoneLog->triggerStays.size(), stayHeights.size());
    if (ballIsTrigger) {
      // A trigger ball senses the solid floor and falls on through it.
      EXPECT_EQ(ballLog->triggerEnters.back(), "Ground");
      EXPECT_TRUE(ballLog->enters.empty());
      EXPECT_LT(ball->transform().position().y, -1.0f);
    } else {
      ASSERT_EQ(ballLog->enters.size(), 1u);
      EXPECT_EQ(ballLog->enters[0].other, "Ground");
      EXPECT_NEAR(ball->transform().position().y, 0.25f, 0.05f);
    }
  }
}

TEST_F(ContactTest, KinematicBodiesTouchDynamicOnesOnly) {
  struct Case {
    RigidbodyType2D other;
    bool touches;
  } cases[] = {{RigidbodyType2D::Static, false}, {RigidbodyType2D::Kinematic, false}, {RigidbodyType2D::Dynamic, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(BodyTypeName(c.other));
    Engine e;
    e.EnsureSubsystem<PhysicsWorld>();
    auto make = [&](const char* name, Vec2 pos, RigidbodyType2D type) {
      GameObject* g = e.CreateObject(name);
      g->transform().SetPosition(pos);
      auto* rb = g->AddComponent<Rigidbody2D>();
      rb->SetBodyType(type);
      // Without gravity a dynamic target stays in the mover's path, so the three cases differ only
      // in body type.
      rb->SetGravityScale(0);
      g->AddComponent<BoxCollider2D>();
      return g;
    };
    GameObject* mover = make("Mover", {-3, 0}, RigidbodyType2D::Kinematic);
    make("Other", {0, 0}, c.other);
    mover->GetComponent<Rigidbody2D>()->SetVelocity({5, 0});
    ContactLog* log = mover->AddComponent<ContactLog>();
    for (int i = 0; i < 60; ++i) e.Tick(0.02f);
    EXPECT_EQ(log->enters.size(), c.touches ? 1u : 0u);
    // 60 ticks of 0.02 are 1.2 seconds, and at speed 5 the mover goes 6 units from -3 to 3,
    // straight through the place of the other box.
    EXPECT_NEAR(mover->transform().position().x, -3 + 5 * 1.2f, 1e-3f) << "a kinematic body is never pushed";
  }
}

TEST_F(ContactTest, DestroyInsideCallbacksIsSafeAndMarkedObjectsStillHearTheirContacts) {
  GameObject* ground = Ground();
  std::map<std::string, int> heard;
  for (int i = 0; i < 4; ++i) {
    // The centres are at x = -2, -0.5, 1 and 2.5. Boxes one unit wide never touch each other
    // there, and equal heights make them land together.
    GameObject* b = Box("Crate" + std::to_string(i), {i * 1.5f - 2.0f, 1.0f});
    Log(b)->onCollision = [&heard, b](const Collision2D&) {
      ++heard[b->name];
      Destroy(b);  // marking itself is fine; the frame goes on
    };
  }
  // The floor removes everything landing on it, two of them at once.
  Log(ground)->onCollision = [&](const Collision2D& c) {
    ++heard["Ground"];
    if (c.gameObject->name == "Crate0") engine.DestroyImmediate(c.gameObject);
    else Destroy(c.gameObject);
  };
  Steps(60);
  // The ground hears all four crates, including those whose own callback had already marked them
  // for destruction.
  EXPECT_EQ(heard["Ground"], 4);
  // Crate0 was deleted on the spot: whichever side came second must not reach it.
  EXPECT_LE(heard["Crate0"], 1);
  // Destroy only marks the crate, so each of these hears its contact exactly once no matter which
  // side was told first.
  for (int i = 1; i < 4; ++i) EXPECT_EQ(heard["Crate" + std::to_string(i)], 1) << i;
  // After the landings the ground is the only object left. It has a collider and no body, which
  // gives the counts below.
  EXPECT_EQ(engine.Objects().size(), 1u);
  EXPECT_EQ(world.bodyCount(), 0u);
  EXPECT_EQ(world.colliderCount(), 1u);

  // Triggers: deleting an object from its own enter callback, and deleting
  // the zone itself while other overlaps still wait for their stay callbacks.
  GameObject* zone = StaticBox("Zone", {0, 3}, {6, 2});
  zone->GetComponent<BoxCollider2D>()->SetTrigger(true);
  int enters = 0;
  for (int i = 0; i < 3; ++i) {
    // The balls start inside the zone, at x = -1, 0 and 1, so the overlaps begin without any fall.
    GameObject* b = Ball("Ball" + std::to_string(i), {i - 1.0f, 3});
    Log(b)->onTrigger = [&, b](Collider2D&) {
      ++enters;
      if (b->name == "Ball0") engine.DestroyImmediate(b);
    };
  }
  Log(zone)->onStay = [&](Collider2D& other) {
    if (other.gameObject()->name == "Ball2") engine.DestroyImmediate(zone);
  };
  Steps(3);
  EXPECT_EQ(enters, 3) << "every ball heard its own enter, Ball0 before it went";
  // Ball0 went in its own enter callback and the zone went in its stay callback for Ball2, which
  // leaves the floor, Ball1 and Ball2.
  EXPECT_EQ(world.colliderCount(), 3u) << "floor and two balls";
}

TEST_F(ContactTest, StaticOnlyColliderPassesMovingBodiesAndTriggersAndLandsOnTheFixedWorld) {
  Ground();
  GameObject* box = Box("Box", {0, 0.5f});
  GameObject* zone = StaticBox("Zone", {0, 3});
  zone->GetComponent<BoxCollider2D>()->SetTrigger(true);
  // Dropped from above both, so the chip has to pass the trigger zone at y = 3 and the box below
  // before it reaches the ground.
  GameObject* chip = Ball("Chip", {0, 5}, 0.1f);
  chip->GetComponent<CircleCollider2D>()->SetStaticOnly(true);
  ContactLog* boxLog = Log(box);
  ContactLog* zoneLog = Log(zone);
  ContactLog* chipLog = Log(chip);
  Steps(150);
  // The box's log would list the chip if the two had touched, so a single entry for the ground
  // rules that out.
  EXPECT_TRUE(boxLog->enters.size() == 1 && boxLog->enters[0].other == "Ground") << "the box met the ground only";
  EXPECT_TRUE(zoneLog->triggerEnters.empty()) << "the trigger area never saw it";
  ASSERT_EQ(chipLog->enters.size(), 1u);
  EXPECT_EQ(chipLog->enters[0].other, "Ground");
  EXPECT_NEAR(chip->transform().position().y, 0.1f, 0.02f) << "it rests on the ground, through the box";
  EXPECT_NEAR(box->transform().position().x, 0, 1e-4f) << "the box was not pushed";

  // Made static-only while it rests on a moving body: the touch it had is dropped and it falls through.
  GameObject* stone = Ball("Stone", {0, 1.5f}, 0.2f);
  Steps(100);
  // The box's top is at 1 and the stone's radius is 0.2, so it rests near 1.2.
  EXPECT_GT(stone->transform().position().y, 1.0f) << "resting on the box";
  stone->GetComponent<CircleCollider2D>()->SetStaticOnly(true);
  Steps(100);
  // The radius above the floor: the stone sank through the whole box.
  EXPECT_NEAR(stone->transform().position().y, 0.2f, 0.02f);
}

}  // namespace
}  // namespace eng::physics_test
