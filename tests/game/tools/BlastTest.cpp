/*
 * Checks what a single Blast call does to the bodies, units and blocks around it: which tags are
 * pushed, which lose hit points, and by how much. Each test builds its targets on the ToolTest
 * scene, steps the engine, then calls Blast directly with a circle centred on the world origin.
 * Unit damage (7) and object damage (3) differ, so the hit points left also show which of the two
 * was applied. The fixture supplies scratch and colliders to each call, and the tag test reads
 * them back to see the push and the query result.
 */
#include <gtest/gtest.h>

#include "ToolScene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/tools/Blast.h"
#include "game/world/CDestroyObject.h"
#include "game/world/CGrumoDie.h"
#include "game/world/CGrumoHp.h"
#include "game/world/CItemDrop.h"
#include "game/world/CUnitHp.h"

namespace grumo::tools_test {
namespace {

int BlockHp(GameObject* g) { return g->GetComponent<CDestroyObject>()->curHp; }

constexpr int kUnitDamage = 7;
constexpr int kObjectDamage = 3;

class BlastTest : public ToolTest {
 protected:
  // Sets maximum and current hit points together, so a test can state its result as maxHp minus
  // damage. The default of 100 leaves ample room: the heaviest loss on such a unit here is two
  // hits of 7.
  CUnitHp* Unit(GameObject* g, int maxHp = 100) {
    auto* hp = g->AddComponent<CUnitHp>();
    hp->_maxHp = hp->_curHp = maxHp;
    return hp;
  }
  // The argument becomes both the object's name and its tag. No Rigidbody2D is added, so these
  // blocks must be reached through their collider alone.
  GameObject* Block(const std::string& tag, Vec2 at) {
    GameObject* g = engine->CreateObject(tag);
    g->tag = tag;
    g->transform().SetPosition(at);
    g->AddComponent<BoxCollider2D>();
    // Sturdy enough that no blast here breaks it.
    auto* block = g->AddComponent<CDestroyObject>();
    block->_maxHp = block->curHp = 50;
    return g;
  }
  BlastArea Area(float radius = 2) { return BlastArea::At({0, 0}, radius, kUnitDamage, kObjectDamage); }
  Vec2 scratch;
  std::vector<Ref<Collider2D>> colliders;
};

// The two flags are independent: MovingBgObject is pushed but keeps its hit points, while
// DestroyTrigger loses hit points but keeps its velocity.
struct TagCase {
  const char* tag;
  bool pushed;
  bool hurt;
};

class BlastTagTest : public BlastTest, public ::testing::WithParamInterface<TagCase> {};

TEST_P(BlastTagTest, BodiesArePushedAndUnitsHurtByTag) {
  const TagCase& c = GetParam();
  // Every case gets both a body and a CUnitHp, so a missing push or missing damage is down to the
  // tag and not to an absent component.
  GameObject* g = Body("Target", c.tag, {1, 0});
  CUnitHp* hp = Unit(g);
  Frames(1);
  // This starting velocity is at right angles to the push. Adding the push would leave y at -1,
  // whereas replacing the velocity gives (4, 0) for a target at (1, 0).
  RB(g)->SetVelocity({0, -1});
  Blast(Area(), scratch, colliders);
  Vec2 v = RB(g)->velocity();
  if (c.pushed) {
    EXPECT_NEAR(v.x, 4, 1e-5f) << "set, not added, away from the origin at speed 4";
    EXPECT_NEAR(v.y, 0, 1e-5f);
    EXPECT_NEAR(scratch.x, 4, 1e-5f);
  } else {
    EXPECT_EQ(v, Vec2(0, -1));
  }
  EXPECT_EQ(hp->_curHp, c.hurt ? 100 - kUnitDamage : 100);
  // The list holds the collider even for tags that are neither pushed nor hurt, so the query
  // itself does not filter by tag.
  ASSERT_EQ(colliders.size(), 1u);
  EXPECT_EQ(colliders[0].get(), g->GetComponent<Collider2D>()) << "the query result is kept";
}

INSTANTIATE_TEST_SUITE_P(Tags, BlastTagTest,
                         ::testing::Values(TagCase{"Grumo", true, true}, TagCase{"MovingObject", true, true},
                                           TagCase{"MovingBgObject", true, false}, TagCase{"DropObject", true, false},
                                           TagCase{"DestroyTrigger", false, true}, TagCase{"Bullet", false, false},
                                           TagCase{"Untagged", false, false}),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST_F(BlastTest, EveryUnitInTheCircleTakesTheSameDamageAndPushWhateverItsDistance) {
  GameObject* near = Body("Near", "Grumo", {0.3f, 0.4f}, 0.2f);
  GameObject* far = Body("Far", "Grumo", {-1.5f, -1.2f}, 0.2f);  // centre 1.92 away, reaching into 2
  GameObject* out = Body("Out", "Grumo", {0, 2.3f}, 0.2f);       // its edge 2.1 away
  CUnitHp *a = Unit(near), *b = Unit(far), *c = Unit(out);
  Frames(1);
  Blast(Area(), scratch, colliders);
  EXPECT_EQ(a->_curHp, 100 - kUnitDamage);
  EXPECT_EQ(b->_curHp, 100 - kUnitDamage) << "no fall-off with distance";
  EXPECT_EQ(c->_curHp, 100) << "a collider that does not reach into the circle is untouched";
  EXPECT_NEAR(RB(near)->velocity().Length(), 4, 1e-5f);
  EXPECT_NEAR(RB(far)->velocity().Length(), 4, 1e-5f);
  // (0.3, 0.4) has length 0.5, so the direction is (0.6, 0.8) and the velocity becomes (2.4, 3.2).
  EXPECT_NEAR(RB(near)->velocity().x, 0.6f * 4, 1e-5f) << "along (position - origin)";
  EXPECT_NEAR(RB(far)->velocity().y, -1.2f / 1.92094f * 4, 1e-4f);
  EXPECT_EQ(RB(out)->velocity(), Vec2(0, 0));
}

TEST_F(BlastTest, PushOriginApartFromTheCentreAndABodyAtTheOriginIsStopped) {
  GameObject* g = Body("G", "Grumo", {1, 1});
  GameObject* atOrigin = Body("Still", "MovingBgObject", {0, 1});
  Unit(g);
  Frames(1);
  RB(atOrigin)->SetVelocity({3, 3});
  BlastArea s = Area();
  // From (0, 1) the body at (1, 1) is pushed straight right. Measured from the circle's centre it
  // would go diagonally, about 2.83 on each axis.
  s.pushOrigin = {0, 1};
  Blast(s, scratch, colliders);
  EXPECT_NEAR(RB(g)->velocity().x, 4, 1e-5f);
  EXPECT_NEAR(RB(g)->velocity().y, 0, 1e-5f);
  // Position minus origin is the zero vector here, which has no direction. The old (3, 3) is
  // replaced by zero instead of being kept.
  EXPECT_EQ(RB(atOrigin)->velocity(), Vec2(0, 0));
}

TEST_F(BlastTest, UnitWithTwoCollidersIsHitOncePerCollider) {
  GameObject* g = Body("Twin", "Grumo", {1, 0}, 0.3f);
  g->AddComponent<CircleCollider2D>()->SetOffset({0, 0.4f});
  CUnitHp* hp = Unit(g);
  Frames(1);
  Blast(Area(), scratch, colliders);
  // Damage is counted per collider found, not per object, so 100 drops to 86. Giving a unit
  // another collider raises what it takes from a blast.
  EXPECT_EQ(hp->_curHp, 100 - 2 * kUnitDamage);
}

TEST_F(BlastTest, UnitsNeedABodyOfTheirOwnTriggerBlocksASolidCollider) {
  GameObject* holder = Body("Holder", "Untagged", {1, 0}, 0.2f);
  GameObject* part = engine->CreateObject("Part", holder);
  part->tag = "Grumo";
  // The part ends up at (1, 0.5), about 1.12 from the centre, so range is not what spares it.
  part->transform().SetLocalPosition({0, 0.5f});
  part->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
  CUnitHp* partHp = Unit(part);

  GameObject* trigger = engine->CreateObject("TriggerBlock");
  trigger->tag = "DestroyTrigger";
  trigger->transform().SetPosition({-1, 0});
  auto* sensor = trigger->AddComponent<CircleCollider2D>();
  sensor->SetTrigger(true);
  CUnitHp* triggerHp = Unit(trigger);
  Frames(1);
  Blast(Area(), scratch, colliders);
  EXPECT_EQ(partHp->_curHp, 100) << "a collider on a child joins its parent's body: no body of its own";
  EXPECT_EQ(triggerHp->_curHp, 100) << "a trigger block's sensing area does nothing";
  // The sensor stays in place for the second blast. A total loss of 7 therefore shows that only
  // the solid box counted.
  trigger->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
  Frames(1);
  Blast(Area(), scratch, colliders);
  EXPECT_EQ(triggerHp->_curHp, 100 - kUnitDamage) << "its solid collider takes the unit damage, no body needed";
}

TEST_F(BlastTest, BlocksTakeTheObjectDamageFallingBlocksOnlyWhenTheMemberHitsThem) {
  GameObject* block = Block("DestroyObject", {1, 0});
  GameObject* falling = Block("MDestroyObject", {-1, 0});
  Frames(1);
  int before = BlockHp(block), beforeFalling = BlockHp(falling);
  Blast(Area(), scratch, colliders);
  EXPECT_EQ(BlockHp(block), before - kObjectDamage);
  EXPECT_EQ(BlockHp(falling), beforeFalling - kObjectDamage);

  BlastArea narrow = Area();
  narrow.hitFallingBlocks = false;  // the bursting hanging object
  narrow.pushDropObjects = false;
  // Created after the first blast, so it is still at rest when the second one runs. A push would
  // leave it at (0, 4).
  GameObject* hanging = Body("Hanging", "DropObject", {0, 1});
  Frames(1);
  Blast(narrow, scratch, colliders);
  EXPECT_EQ(BlockHp(block), before - 2 * kObjectDamage);
  EXPECT_EQ(BlockHp(falling), beforeFalling - kObjectDamage);
  EXPECT_EQ(RB(hanging)->velocity(), Vec2(0, 0));
}

TEST_F(BlastTest, TargetWithoutTheComponentItsTagPromisesIsSkippedAndNamed) {
  Body("Bare", "Grumo", {1, 0});
  GameObject* crate = Body("Crate", "MovingObject", {-1, 0});
  CUnitHp* hp = Unit(crate);
  Frames(1);
  Blast(Area(), scratch, colliders);
  EXPECT_EQ(hp->_curHp, 100 - kUnitDamage) << "the others in the circle are still hit";
  EXPECT_EQ(CountLog("Blast: 'Bare' tagged Grumo has no CUnitHp"), 1);
}

TEST_F(BlastTest, KillingAUnitTwiceInOneBlastIsSafe) {
  // Five hit points against two hits of 7 give -2 and then -9, so the value is not held at zero
  // and the second hit lands on a unit that is already dying.
  TemplateRef tpl = test::InlineTemplate("Grumo", R"({"name": "Grumo", "tag": "Grumo", "components": [
      {"type": "Rigidbody2D", "gravityScale": 0}, {"type": "CircleCollider2D", "radius": 0.3},
      {"type": "CircleCollider2D", "radius": 0.3, "offset": [0, 0.4]},
      {"type": "CGrumoHp", "_maxHp": 5}, {"type": "CGrumoDie"}, {"type": "CItemDrop", "_dropItems": [null]}]})");
  GameObject* g = Instantiate(tpl, {1, 0});
  ASSERT_TRUE(g);
  // Entered by hand so that its disappearance from the list after death can be checked.
  gm->currentEnemies.emplace_back(g);
  Handle<GameObject> h(g);
  Frames(1);
  Blast(Area(), scratch, colliders);
  EXPECT_EQ(g->GetComponent<CGrumoHp>()->_curHp, 5 - 2 * kUnitDamage) << "both colliders hit the dying Grumo";
  Frames(1);
  EXPECT_FALSE(h.get());
  // By now the object is gone, so g serves only as an address to compare and must not be
  // dereferenced.
  for (auto& e : gm->currentEnemies) EXPECT_NE(e.get(), g);
  EXPECT_TRUE(gm->currentEnemies.size() == 1u) << "only the test's own Grumo is left";
}

}  // namespace
}  // namespace grumo::tools_test
