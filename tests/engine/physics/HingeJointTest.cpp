/*
 * Checks that a hinge holds its bodies at one point and lets go when either object is destroyed.
 * One test hangs a box from a static hook and removes one end after the other, the other pins a
 * door to the world and switches it off and on.
 */
#include "PhysicsScene.h"
#include "engine/physics/HingeJoint2D.h"

namespace eng::physics_test {
namespace {

class HingeJointTest : public PhysicsTest {
 protected:
  // A static hook at (0, 5) holding a box by its top edge, one unit below.
  void Hang() {
    hook = engine.CreateObject("Hook");
    hook->transform().SetPosition({0, 5});
    hook->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    hinge = hook->AddComponent<HingeJoint2D>();
    // The box is one unit high, so its top edge lies at 4.5 + 0.5 = 5, right at the hook. It is
    // placed before it is connected.
    hanging = Box("Lamp", {0, 4.5f});
    hinge->SetConnectedBody(Body(hanging));
  }
  GameObject* hook = nullptr;
  GameObject* hanging = nullptr;
  HingeJoint2D* hinge = nullptr;
};

TEST_F(HingeJointTest, HangsUntilEitherObjectGoes) {
  for (bool destroyHook : {true, false}) {
    SCOPED_TRACE(destroyHook ? "hook destroyed" : "hanging object destroyed");
    Hang();
    Body(hanging)->AddImpulse({2, 0});  // swings, stays hung
    Steps(50);
    ASSERT_TRUE(hinge->connected());
    // The middle of the top edge, taken to world space, must still be at the pin however far the
    // box has swung.
    EXPECT_NEAR(Vec2::Distance(hanging->transform().TransformPoint({0, 0.5f}), {0, 5}), 0, 0.02f);

    if (destroyHook) {
      // The hinge goes with its hook and a plain pointer would dangle. The handle reads as empty
      // instead.
      Handle<HingeJoint2D> held(hinge);
      Destroy(hook);
      Steps(1);
      EXPECT_FALSE(held.get());
      float y = hanging->transform().position().y;
      Steps(30);
      EXPECT_LT(hanging->transform().position().y, y - 1.0f) << "the other body falls";
      engine.DestroyImmediate(hanging);
    } else {
      Destroy(hanging);
      Steps(1);
      EXPECT_FALSE(hinge->connected());
      Steps(5);
      EXPECT_FALSE(hinge->connected()) << "a body that went does not come back";
      engine.DestroyImmediate(hook);
    }
  }
}

TEST_F(HingeJointTest, WithoutConnectedBodyPinsToTheWorldAndReconnectsWhenReactivated) {
  GameObject* door = Box("Door", {0, 0}, {2, 0.2f});
  auto* hinge = door->AddComponent<HingeJoint2D>();
  // Given in the door's own space: half of its length of 2 to the left, which is (-1, 0) in the
  // world too.
  hinge->SetAnchor({-1, 0});  // the left end
  Steps(60);
  ASSERT_TRUE(hinge->connected());
  Vec2 end = door->transform().TransformPoint({-1, 0});
  EXPECT_NEAR(end.x, -1, 0.02f);
  EXPECT_NEAR(end.y, 0, 0.02f);
  EXPECT_LT(door->transform().rotation(), -30) << "swung down about the pin";

  door->SetActive(false);
  EXPECT_FALSE(hinge->connected());
  door->SetActive(true);
  // Checked without a step, so activation itself has to rebuild the joint.
  EXPECT_TRUE(hinge->connected());
}

}  // namespace
}  // namespace eng::physics_test
