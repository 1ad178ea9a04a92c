/*
 * Checks that colliders keep the physics world in line with changes made while it runs: trigger
 * state, position, scale, activity, and a body added or removed. The tests observe this in two
 * ways. Falling or resting objects show what the solver sees, and overlap queries show what a
 * lookup finds, in several places with no step between the change and the query. Contact logs add
 * the count of touches, which must not grow when a shape is merely rebuilt or made of several
 * pieces.
 */
#include "PhysicsScene.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace eng::physics_test {
namespace {

using ColliderTest = PhysicsTest;

// Compares the owning object and not the collider, so a hit on whichever collider of the object
// counts and repeated hits do no harm.
bool Finds(const std::vector<Collider2D*>& found, const GameObject* g) {
  for (Collider2D* c : found)
    if (c->gameObject() == g) return true;
  return false;
}

TEST_F(ColliderTest, SwitchingToTriggerAtRunTimeLetsTheBodyPassThrough) {
  Ground();
  GameObject* shelf = StaticBox("Shelf", {0, 2}, {4, 0.5f});
  GameObject* ball = Ball("Ball", {0, 3});
  ContactLog* log = Log(ball);
  Steps(60);
  ASSERT_EQ(log->enters.size(), 1u);
  // The shelf's top is at 2 + 0.25 = 2.25, and the ball's centre rests half a unit above it.
  EXPECT_NEAR(ball->transform().position().y, 2.75f, 0.05f) << "resting on the shelf";

  ball->GetComponent<CircleCollider2D>()->SetTrigger(true);
  Steps(60);
  EXPECT_LT(ball->transform().position().y, -1.0f) << "passed through shelf and floor";
  // The ball already lay on the shelf when it became a trigger, so the shelf must come first,
  // before the floor it reaches later.
  EXPECT_EQ(log->triggerEnters.front(), "Shelf") << "overlaps begin afresh as trigger contacts";
  EXPECT_EQ(log->enters.size(), 1u);
  (void)shelf;
}

// A lid's door is a static collider that its animation moves: what rests on it has gone to sleep by then.
TEST_F(ColliderTest, AMovedStaticColliderWakesWhatRestsOnItAndWhatItMovesInto) {
  GameObject* shelf = StaticBox("Shelf", {0, 2}, {2, 0.5f});
  GameObject* ball = Ball("Ball", {0, 3});
  GameObject* sleeper = Ball("Sleeper", {3, 0.5f});
  Ground();
  Steps(150);  // long enough for both balls to fall asleep
  ASSERT_TRUE(ball->GetComponent<Rigidbody2D>()->sleeping());
  ASSERT_TRUE(sleeper->GetComponent<Rigidbody2D>()->sleeping());

  shelf->transform().SetPosition({0, 1});
  Steps(40);
  // The shelf's top is now at 1 + 0.25 = 1.25, so the ball ends at 1.75. Had it stayed asleep, it
  // would still hang at 2.75.
  EXPECT_NEAR(ball->transform().position().y, 1.75f, 0.05f) << "followed the shelf down";

  shelf->transform().SetPosition({3, 0.9f});  // into the sleeping ball's place
  Steps(40);
  // The shelf now spans y from 0.65 to 1.15 over a ball whose top was near 1.0. The sum of both
  // offsets is used because the ball may leave in either direction.
  EXPECT_GT(std::abs(sleeper->transform().position().x - 3) + std::abs(sleeper->transform().position().y - 0.5f), 0.2f)
      << "pushed out of the shelf";
}

TEST_F(ColliderTest, DisabledOrInactiveCollidersLeaveTheWorld) {
  enum class How { DisableCollider, DeactivateObject, DeactivateParent };
  for (How how : {How::DisableCollider, How::DeactivateObject, How::DeactivateParent}) {
    SCOPED_TRACE(static_cast<int>(how));
    // Each way of switching off gets its own engine, so neither the ball nor the state of the
    // shelf carries over from the pass before.
    Engine e;
    PhysicsWorld& w = e.EnsureSubsystem<PhysicsWorld>();
    GameObject* parent = e.CreateObject("Stand");
    GameObject* shelf = e.CreateObject("Shelf", parent);
    shelf->transform().SetPosition({0, 0});
    auto* box = shelf->AddComponent<BoxCollider2D>();
    box->SetSize({4, 0.5f});
    GameObject* ball = e.CreateObject("Ball");
    ball->transform().SetPosition({0, 1});
    ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    auto set = [&](bool on) {
      if (how == How::DisableCollider) box->SetEnabled(on);
      else if (how == How::DeactivateObject) shelf->SetActive(on);
      else parent->SetActive(on);
    };
    std::vector<Collider2D*> found;
    w.OverlapCircle({0, 0}, 0.1f, found);
    EXPECT_TRUE(Finds(found, shelf));

    set(false);
    w.OverlapCircle({0, 0}, 0.1f, found);
    EXPECT_FALSE(Finds(found, shelf)) << "queries do not see it";
    for (int i = 0; i < 30; ++i) e.Tick(0.02f);
    // In 0.6 seconds the ball falls about 1.8 units from y = 1, well past the shelf at 0.
    EXPECT_LT(ball->transform().position().y, -0.5f) << "the ball fell through";

    set(true);
    w.OverlapCircle({0, 0}, 0.1f, found);
    EXPECT_TRUE(Finds(found, shelf)) << "back in the world";
    ball->transform().SetPosition({0, 1});
    // The ball has been falling and would otherwise keep that speed, so its velocity is cleared
    // along with the move to give a fresh drop.
    ball->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
    for (int i = 0; i < 60; ++i) e.Tick(0.02f);
    // The shelf's top at 0.25 plus the radius of 0.25.
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f) << "lands on the shelf again";
  }
}

TEST_F(ColliderTest, CollidersJoinABodyAddedLaterAndStayWhereTheyAreWhenItGoes) {
  GameObject* crate = StaticBox("Crate", {0, 5});
  Steps(10);
  EXPECT_NEAR(crate->transform().position().y, 5, 1e-6f) << "no body: static";
  auto* rb = crate->AddComponent<Rigidbody2D>();
  Steps(25);
  EXPECT_EQ(crate->GetComponent<BoxCollider2D>()->attachedRigidbody(), rb);
  EXPECT_LT(crate->transform().position().y, 4.0f) << "now it falls";
  engine.Destroy(rb);
  // Destroy only marks the component, and this step carries the removal out. The height is read
  // afterwards so that it is the place where the crate really stopped.
  Steps(1);
  float y = crate->transform().position().y;
  EXPECT_EQ(crate->GetComponent<BoxCollider2D>()->attachedRigidbody(), nullptr);
  EXPECT_TRUE(Finds(Physics2D::OverlapPointAll({0, y}), crate)) << "static again where it stopped";
  Steps(10);
  EXPECT_EQ(crate->transform().position().y, y);
}

TEST_F(ColliderTest, ScaleChangeReshapesWithoutATouchBeginningAgain) {
  Ground();
  GameObject* box = Box("Crate", {0, 0.5f});
  ContactLog* log = Log(box);
  Steps(30);
  ASSERT_EQ(log->enters.size(), 1u);
  // At scale 1 the box reaches only to x = 0.5. At scale 2 it reaches to 1, which is why the same
  // x is found at the end.
  EXPECT_TRUE(Physics2D::OverlapPointAll({0.9f, 0.5f}).empty());

  // Grow step by step the way a growing tool does.
  for (int i = 1; i <= 20; ++i) {
    // Runs from 1.05 to 2.0. Each pass reshapes the collider while it rests on the floor, so a
    // rebuild that dropped the contact would log further enters.
    float s = 1 + i * 0.05f;
    box->transform().SetLocalScale({s, s});
    Steps(1);
  }
  Steps(30);
  EXPECT_NEAR(box->transform().position().y, 1.0f, 0.03f) << "a 2 x 2 box resting on the floor";
  EXPECT_EQ(log->enters.size(), 1u) << "still the same touch";
  EXPECT_TRUE(Finds(Physics2D::OverlapPointAll({0.9f, 1.0f}), box));
  EXPECT_NEAR(Body(box)->mass(), 4, 1e-4f) << "density mass follows the area";
}

TEST_F(ColliderTest, ChildColliderFollowsItsLocalMove) {
  GameObject* holder = Box("Holder", {0, 0});
  // A static holder stays where it is put, so the queries depend on the transforms alone. No step
  // runs in this test, which means each move must reach the collider at once.
  Body(holder)->SetBodyType(RigidbodyType2D::Static);
  GameObject* arm = engine.CreateObject("Arm", holder);
  arm->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
  arm->transform().SetLocalPosition({3, 0});
  EXPECT_TRUE(Finds(Physics2D::OverlapPointAll({3, 0}), arm));
  arm->transform().SetLocalPosition({0, 3});
  EXPECT_FALSE(Finds(Physics2D::OverlapPointAll({3, 0}), arm));
  EXPECT_TRUE(Finds(Physics2D::OverlapPointAll({0, 3}), arm));
  holder->transform().SetRotation(90);  // the arm swings with its parent
  // A quarter turn carries the local offset (0, 3) to (-3, 0).
  EXPECT_TRUE(Finds(Physics2D::OverlapPointAll({-3, 0}), arm));
}

TEST_F(ColliderTest, ConcavePolygonIsOneColliderForContactsAndQueries) {
  Ground();
  // A U shape: the notch between the arms is outside the collider.
  GameObject* cup = engine.CreateObject("Cup");
  cup->transform().SetPosition({0, 2});
  cup->AddComponent<Rigidbody2D>();
  auto* poly = cup->AddComponent<PolygonCollider2D>();
  // In local space the base fills y from -0.5 to 0 and the arms rise to 1 outside x = -1 and 1.
  // With the cup at y = 2, the query at (0, 2.5) is local (0, 0.5), inside the notch.
  poly->SetPoints({{-1.5f, -0.5f}, {1.5f, -0.5f}, {1.5f, 1}, {1, 1}, {1, 0}, {-1, 0}, {-1, 1}, {-1.5f, 1}});
  EXPECT_TRUE(Finds(Physics2D::OverlapPointAll({1.25f, 2.75f}), cup)) << "inside an arm";
  EXPECT_TRUE(Finds(Physics2D::OverlapPointAll({0, 1.75f}), cup)) << "inside the base";
  EXPECT_FALSE(Finds(Physics2D::OverlapPointAll({0, 2.5f}), cup)) << "in the notch";
  // The single-touch check below only means something if the outline was really split into several
  // fixtures.
  ASSERT_GT(poly->fixtures().size(), 1u);
  ContactLog* log = Log(cup);
  Steps(80);
  EXPECT_EQ(log->enters.size(), 1u) << "one touch, however many pieces touch";
  // The outline's lowest points lie 0.5 below the object's origin.
  EXPECT_NEAR(cup->transform().position().y, 0.5f, 0.03f);
}

}  // namespace
}  // namespace eng::physics_test
