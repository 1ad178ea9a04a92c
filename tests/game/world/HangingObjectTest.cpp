/*
 * Follows a hung flower pot through its life: built by its hook, held on a hinge, released when
 * the hook is destroyed, and burst by a hard enough contact. Hang places the hook, runs the frame
 * that builds the pot and returns its CDropObject; the tests then break the hook with EtcDamage
 * and run frames before expecting the pot to be free. Most contacts are delivered by hand through
 * Hit, so their speed is exact, while the last test lets the physics produce them.
 */
#include "StructureScene.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/tools/Blast.h"
#include "game/world/CDestroyObject.h"
#include "game/world/CDropObject.h"

namespace grumo::world_test {
namespace {

class HangingObjectTest : public StructureTest {
 protected:
  // A flower pot hung from its hook at `at`; the stage's first frame builds it.
  CDropObject* Hang(Vec2 at) {
    // The hook is kept in the fixture because breaking it is how the tests let the pot go.
    hook = Kit("World/Hook_FlowerPot", at);
    Frames(1);
    auto pots = Named("FlowerPot");
    // This check is non-fatal because gtest's ASSERT macros need a function returning void; if no
    // pot was built, the caller gets null.
    EXPECT_EQ(pots.size(), 1u);
    return pots.empty() ? nullptr : pots[0]->GetComponent<CDropObject>();
  }
  GameObject* hook = nullptr;
};

TEST_F(HangingObjectTest, TheHookBuildsTheObjectAtItselfAndHoldsIt) {
  CDropObject* pot = Hang({0.5f, 3});
  ASSERT_TRUE(pot);
  EXPECT_EQ(pot->transform()->position(), Vec2(0.5f, 3));
  EXPECT_TRUE(pot->HingeJointLink());
  Frames(90);
  EXPECT_NEAR(pot->transform()->position().y, 3, 0.05f) << "held, not fallen";
  EXPECT_TRUE(pot->_rope.get()->activeSelf());
}

// While it hangs no contact hurts it, and a blast swings it without damage.
TEST_F(HangingObjectTest, WhileItHangsContactsAreIgnoredAndBlastsOnlySwingIt) {
  CDropObject* pot = Hang({0, 3});
  const int full = pot->_curHp;
  for (const char* tag : {"Ground", "Bullet", "Grumo", "DestroyObject"}) Hit(pot->gameObject(), Other(tag), {0, -30});
  EXPECT_EQ(pot->_curHp, full);
  Vec2 dir;
  std::vector<Ref<Collider2D>> found;
  // The blast is centred 0.6 to the left of the pot, so the push must point towards positive x.
  Blast(BlastArea::At(pot->transform()->position() + Vec2(-0.6f, 0), 1, 50, 5), dir, found);
  EXPECT_EQ(pot->_curHp, full);
  EXPECT_GT(pot->gameObject()->GetComponent<Rigidbody2D>()->velocity().x, 0) << "pushed away from the blast";
  Frames(30);
  EXPECT_TRUE(pot->HingeJointLink()) << "the hook is out of the blast";
  EXPECT_GT(pot->transform()->rotation(), 1) << "swinging on its hinge";
}

// Once the hook breaks the object falls; a hard landing bursts it with a
// blast that breaks blocks below but spares falling blocks.
TEST_F(HangingObjectTest, WhenItsHookBreaksItFallsAndBurstsOnAHardLanding) {
  CDropObject* pot = Hang({0, 3});
  // The two blocks mirror each other around the pot, so they are equally far from the burst. A
  // difference in their loss comes from their kind, not from distance.
  GameObject* block = Kit("World/Wood_Square", {0.4f, 1.2f});
  GameObject* falling = Kit("World/Falling_Stone", {-0.4f, 1.2f});
  GameObject* grumo = Grumo("G", {1.0f, 2.0f}, 30);
  Frames(1);
  auto* b = block->GetComponent<CDestroyObject>();
  auto* f = falling->GetComponent<CDestroyObject>();
  // The hit points come from the shipped templates, so they are read before the burst and the
  // expectations are relative to them.
  const int blockHp = b->curHp, fallingHp = f->curHp;
  hook->GetComponent<CDestroyObject>()->EtcDamage(100);
  Frames(1);
  EXPECT_FALSE(pot->HingeJointLink());
  // The pot is moved down by hand to just above the blocks, which makes the burst position exact
  // instead of depending on the fall.
  pot->transform()->SetPosition({0, 1.6f});
  // Drops the sounds played so far, such as those of the breaking hook, so the later call returns
  // just those of the landing.
  Heard();
  Hit(pot->gameObject(), Other("Ground"), {0, -pot->_fallDamageHeight});
  EXPECT_LE(pot->_curHp, 0);
  EXPECT_EQ(b->curHp, blockHp - pot->objectDamage) << "a block below is hit";
  EXPECT_EQ(f->curHp, fallingHp) << "a falling block is spared";
  EXPECT_EQ(grumo->GetComponent<CGrumoHp>()->_curHp, 30 - pot->explosionDamage);
  EXPECT_EQ(CountNamed("Piece_Pot") + CountNamed("Piece_Soil"), static_cast<int>(pot->_objectPieces.size()));
  auto heard = Heard();
  EXPECT_NE(std::find(heard.begin(), heard.end(), "stoneDestroy"), heard.end());
  EXPECT_TRUE(GoneAfterAFrame(pot->gameObject()));
}

TEST_F(HangingObjectTest, ASlowLandingOnlyHidesTheRopeAndALaterHardHitBurstsIt) {
  CDropObject* pot = Hang({0, 3});
  hook->GetComponent<CDestroyObject>()->EtcDamage(100);
  Frames(1);
  // With 3 points, the slow landing at 0.5 costs the minimum of 1 and leaves 2, so the pot
  // survives to take the second hit.
  pot->_maxHp = pot->_curHp = 3;
  Hit(pot->gameObject(), Other("Ground"), {0, -0.5f});
  EXPECT_EQ(pot->_curHp, 2) << "a hard surface costs at least 1";
  EXPECT_FALSE(pot->_rope.get()->activeSelf());
  EXPECT_FALSE(GoneAfterAFrame(pot->gameObject()));
  // A fast sideways hit on a wall bursts the pot too; the fall itself is not required.
  Hit(pot->gameObject(), Other("Wall"), {-30, 0});
  EXPECT_TRUE(GoneAfterAFrame(pot->gameObject()));
}

// The whole road through the physics: the hook is broken, the pot drops onto
// a wooden block and bursts on it.
TEST_F(HangingObjectTest, APotDroppedByItsBrokenHookBurstsOnTheBlockBelow) {
  GameObject* floor = engine->CreateObject("Floor");
  floor->tag = "Ground";
  floor->transform().SetPosition({0, -0.5f});
  floor->AddComponent<BoxCollider2D>()->SetSize({20, 1});
  GameObject* block = Kit("World/Wood_Square", {0, 0.25f});
  // Raised to 10 so that the block outlives the burst and its loss can be read afterwards.
  block->GetComponent<CDestroyObject>()->_maxHp = block->GetComponent<CDestroyObject>()->curHp = 10;
  CDropObject* pot = Hang({0, 3.2f});
  // With a single point left, the minimum loss of a landing is enough to burst the pot, whatever
  // speed it reaches.
  pot->_maxHp = pot->_curHp = 1;
  // The pot is destroyed during the frames below, so it is watched through a handle; a raw pointer
  // would dangle.
  Handle<GameObject> potH(pot->gameObject());
  Frames(10);
  hook->GetComponent<CDestroyObject>()->EtcDamage(100);
  Frames(90);
  EXPECT_FALSE(potH.get()) << "burst on landing";
  // This is the total over all 90 frames, so a further loss from pieces or later contacts would
  // show here as well.
  EXPECT_EQ(block->GetComponent<CDestroyObject>()->curHp, 10 - 2);
}

}  // namespace
}  // namespace grumo::world_test
