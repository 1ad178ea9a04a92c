/*
 * Places colliders in a fresh physics world and checks that the static Physics2D overlap and ray
 * queries find them without a step being run. Most objects sit just inside or just outside the
 * reach of a query, so a small geometric error changes the list of names. The scene helpers come
 * from PhysicsTest, whose engine and world belong to one test alone.
 */
#include "PhysicsScene.h"
#include "engine/physics/Physics2D.h"

namespace eng::physics_test {
namespace {

using QueryTest = PhysicsTest;

// Keeps the order of the query result, so comparing the names also checks the order of the
// colliders.
std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
  std::vector<std::string> out;
  for (Collider2D* c : cs) out.push_back(c->gameObject()->name);
  return out;
}

TEST_F(QueryTest, OverlapCircleAllFindsExactlyWhatReachesInInCreationOrder) {
  // The circle: centre (0, 0), radius 1.
  Box("Dynamic", {0.5f, 0.5f});
  StaticBox("BoxOutside", {1.6f, 0});                                // its edge at x = 1.1: 0.1 outside
  StaticBox("BoxInside", {1.4f, 0});                                 // edge at 0.9
  Ball("BallOutside", {0, -1.6f}, 0.5f, RigidbodyType2D::Static);    // edge 1.1 away
  Ball("BallInside", {0, 1.45f}, 0.5f, RigidbodyType2D::Kinematic);  // edge 0.95 away
  StaticBox("Trigger", {-1.2f, 0})->GetComponent<BoxCollider2D>()->SetTrigger(true);
  StaticBox("Disabled", {0, 0})->GetComponent<BoxCollider2D>()->SetEnabled(false);
  StaticBox("Inactive", {0, 0})->SetActive(false);
  // Corner of a turned box: its nearest point is about 1.04 away.
  GameObject* turned = StaticBox("TurnedCorner", {1.05f, 1.05f}, {0.5f, 0.5f});
  turned->transform().SetRotation(45);

  // Body type and trigger flag do not hide a collider, but disabling it or deactivating its object
  // does, even for the two boxes centred on the circle.
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1)),
            (std::vector<std::string>{"Dynamic", "BoxInside", "BallInside", "Trigger"}));
  EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1)->gameObject()->name, "Dynamic");
  EXPECT_TRUE(Physics2D::OverlapCircleAll({5, 5}, 1).empty());
}

TEST_F(QueryTest, QueriesSeeObjectsWhereTheyStandNow) {
  GameObject* box = StaticBox("Crate", {0, 0});
  box->transform().SetPosition({4, 0});  // no step in between
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 0.4f).empty());
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({4, 0}, 0.1f)), std::vector<std::string>{"Crate"});
}

TEST_F(QueryTest, RaycastReturnsTheNearestHit) {
  StaticBox("Far", {6, 0});
  StaticBox("Near", {3, 0});
  RaycastHit2D hit;
  // Near is one unit wide around x = 3, so its face is at 2.5: a ray of length 10 reaches it, one
  // of length 2 does not.
  ASSERT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 10, hit));
  EXPECT_EQ(hit.collider->gameObject()->name, "Near");
  EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2, hit)) << "too short";
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}, 10, hit));
}

}  // namespace
}  // namespace eng::physics_test
