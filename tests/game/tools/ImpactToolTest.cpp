/*
 * Checks the tools that work by striking things, together with the debris they leave: the stone,
 * the ball, the stone statue and the pieces thrown out on removal. Some tests let bodies fall and
 * collide in the simulation; others build a Collision2D by hand and call the component's handler,
 * which fixes the order of contacts exactly. Common(tool)->removed() reports a removal at once,
 * whereas a handle turns empty only when the object is really gone, so the tests choose between
 * them by what they need to see. Random choices are either seeded per trial or checked against
 * their whole range.
 */
#include <gtest/gtest.h>

#include <set>

#include "ToolScene.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/tools/CBulletBall.h"
#include "game/tools/CBulletStoneStatue.h"
#include "game/tools/CGroundDestroy.h"
#include "game/tools/PieceBurst.h"
#include "game/world/CGrumoDie.h"
#include "game/world/CGrumoHp.h"
#include "game/world/CItemDrop.h"
#include "game/world/CUnitHp.h"

namespace grumo::tools_test {
namespace {

using ImpactToolTest = ToolTest;

// Builds the contact as `self` would receive it: gameObject and collider describe the other party,
// while the fields beginning with `other` hold self's own collider and body. Only these four
// fields are filled in, so a handler that reads anything else from the collision sees its default.
Collision2D Touching(GameObject* self, GameObject* other) {
  Collision2D c;
  c.gameObject = other;
  c.collider = other->GetComponent<Collider2D>();
  c.otherCollider = self->GetComponent<Collider2D>();
  c.otherRigidbody = self->GetComponent<Rigidbody2D>();
  return c;
}

// Gives a plain body HP without the parts that make up a full Grumo. The returned pointer belongs
// to the object and is valid only as long as that object lives.
CUnitHp* Unit(GameObject* g, int maxHp) {
  auto* hp = g->AddComponent<CUnitHp>();
  hp->_maxHp = hp->_curHp = maxHp;
  return hp;
}

TEST_F(ImpactToolTest, StoneHurtsOncePerContactThatBeginsAndNotWhileResting) {
  GameObject* grumo = engine->CreateObject("Grumo");
  grumo->tag = "Grumo";
  // A kinematic target is not pushed by the stone's weight, so the contact stays unbroken while
  // the stone rests.
  grumo->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  grumo->AddComponent<BoxCollider2D>()->SetSize({2, 1});  // a flat top the stone can rest on
  CUnitHp* hp = Unit(grumo, 100);
  hp->_gravityDamageOn = false;  // only the tool's hit counts here
  // Set down just above the flat top, too gently to bounce.
  GameObject* stone = Throw(Asset("templates/Tool/Stone"), {0, 30}, {0, 0});
  // The box is 1 high and centred on 0, so its top is at 0.5. Adding the radius and a gap of 0.02
  // puts the stone just clear of it, and contact begins through a tiny fall.
  const float restY = 0.5f + stone->GetComponent<CircleCollider2D>()->radius() + 0.02f;
  stone->transform().SetPosition({0, restY});
  ASSERT_EQ(Common(stone)->_damage, 10) << "level 1";
  Seconds(2);
  EXPECT_EQ(hp->_curHp, 90) << "one landing, then resting on top";
  // Lifting the stone back to restY breaks the old contact, so the landing that follows counts as
  // a new one. At x 0.5 it is still above the box, which reaches from -1 to 1.
  stone->transform().SetPosition({0.5f, restY});
  RB(stone)->SetVelocity({0, 0});
  Seconds(1);
  EXPECT_EQ(hp->_curHp, 80) << "a second contact hurts again";
}

TEST_F(ImpactToolTest, ThrownStoneIsRemovedInsideItsGroundContactAndBursts) {
  Floor(-4.5f);
  GameObject* stone = Throw(Asset("templates/Tool/Stone"), {1, -2.5f}, {0.6f, -0.8f});
  Handle<GameObject> h(stone);
  int frames = 0;
  // The limit of 120 frames keeps a stone that is never removed from hanging the test; the check
  // after the loop then reports it.
  while (h.get() && frames < 120) {
    Frames(1);
    ++frames;
  }
  EXPECT_FALSE(h.get());
  EXPECT_LT(frames, 30) << "removed at the first ground contact, not by its timer";
  EXPECT_TRUE(gm->chickMoveOn) << "the turn ended";
  // The stone started at x 1, so a value above 1.5 shows that the position was taken at its end
  // and not at its launch.
  EXPECT_GT(gm->bulletPosX, 1.5f) << "where the stone ended";
  int pieces = CountNamed("Piece_Stone_1") + CountNamed("Piece_Stone_2") + CountNamed("Piece_Stone_3");
  EXPECT_GE(pieces, 3);
  EXPECT_LE(pieces, 4);
}

TEST_F(ImpactToolTest, GroundRemovalWaitsForTheGround) {
  GameObject* stone = Throw(Asset("templates/Tool/Stone"), {0, 10}, {0, 0});
  GameObject* block = Body("Block", "DestroyObject", {3, 3});
  GameObject* ground = Floor(-4.5f);
  Frames(1);
  auto* removal = stone->GetComponent<CGroundDestroy>();
  // Calling the handler directly puts the block contact before the ground contact. The first must
  // leave the stone alive, or it could not go on to the ground.
  removal->OnCollisionEnter2D(Touching(stone, block));
  EXPECT_FALSE(Common(stone)->removed()) << "a block first";
  removal->OnCollisionEnter2D(Touching(stone, ground));
  EXPECT_TRUE(Common(stone)->removed());
  EXPECT_TRUE(gm->chickMoveOn) << "the ground contact ended the turn";
}

TEST_F(ImpactToolTest, BallRingsOnEveryContactEvenWithAnotherTool) {
  GameObject* ball = Throw(Asset("templates/Tool/Ball"), {0, 5}, {0, 0});
  // Without gravity the ball stays clear of real contacts, so the hand-made one below is what
  // starts the ring.
  RB(ball)->SetGravityScale(0);
  GameObject* other = Throw(Tool(""), {3, 5}, {0, 0});
  Frames(2);
  auto* anim = ball->GetComponent<Animator>();
  ASSERT_TRUE(anim);
  EXPECT_TRUE(anim->IsInState("Idle"));
  ball->GetComponent<CBulletBall>()->OnCollisionEnter2D(Touching(ball, other));
  Frames(1);
  EXPECT_TRUE(anim->IsInState("Ting"));
  Frames(30);
  EXPECT_TRUE(anim->IsInState("Idle")) << "the ring plays once";
}

// The set is compared for equality with the counts seen, so it must list exactly the numbers of
// pieces the tool can make, neither fewer nor more.
struct BurstCase {
  const char* tool;
  std::set<int> counts;  // pieces one removal may make
};

class RemovalBurstTest : public ToolTest, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(RemovalBurstTest, RemovalScattersItsDebrisForThreeSeconds) {
  const BurstCase& c = GetParam();
  TemplateRef tpl = Asset(c.tool);
  // Taken after the template is loaded and before the first throw, so the final comparison shows
  // whether tools and debris have all gone.
  const size_t base = engine->Objects().size();
  std::set<int> seen;
  for (int trial = 0; trial < 12; ++trial) {
    // A fixed seed for each trial makes the run repeatable, and varying it over twelve trials
    // gives the stone the chance to show both 3 and 4 pieces.
    Random::Seed(trial);
    GameObject* tool = Throw(tpl, {0, 5}, {0, 0});
    Frames(1);
    size_t before = engine->Objects().size();
    Common(tool)->DestroyBullet();
    // The removed tool is still in the object list at this point, so the difference is the number
    // of new pieces. Counting after the next frame would mix in the tool's own disappearance.
    int made = static_cast<int>(engine->Objects().size() - before);
    EXPECT_TRUE(c.counts.count(made)) << made << " pieces";
    seen.insert(made);
    Frames(1);
  }
  EXPECT_EQ(seen, c.counts) << "every count the tool may make turns up";
  // The trials took 0.4 s; every piece lives 3 s from its own burst.
  size_t withDebris = engine->Objects().size();
  // The oldest burst is now a little under 2.9 s old, so not one piece may have gone yet.
  Seconds(2.5f);
  EXPECT_EQ(engine->Objects().size(), withDebris) << "debris lives 3 seconds";
  // The youngest burst is now just over 3.1 s old, so the last pieces must have gone too.
  Seconds(0.6f);
  EXPECT_EQ(engine->Objects().size(), base);
}

INSTANTIATE_TEST_SUITE_P(Tools, RemovalBurstTest,
                         ::testing::Values(BurstCase{"templates/Tool/Stone", {3, 4}},
                                           BurstCase{"templates/Tool/Ball", {3}},
                                           BurstCase{"templates/Tool/SpikeBall", {4}},
                                           BurstCase{"templates/Tool/StoneStatue", {5}}),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so the path is cut after its last slash:
                           // "templates/Tool/Stone" becomes "Stone".
                           std::string s = info.param.tool;
                           return s.substr(s.rfind('/') + 1);
                         });

TEST_F(ImpactToolTest, PieceGetsARandomTurnAndOneStepOfForceInItsRanges) {
  TemplateRef piece = Asset("templates/Tool/Piece_Stone_2");
  for (int trial = 0; trial < 20; ++trial) {
    // Starting 2 units apart and high up keeps the pieces from touching each other or anything
    // else, so their speeds come from the force and gravity alone.
    GameObject* p = SpawnPiece(piece, {trial * 2.0f, 40});
    float turn = p->transform().rotation();
    EXPECT_GE(turn, 0);
    EXPECT_LE(turn, 360);
    EXPECT_EQ(RB(p)->velocity(), Vec2(0, 0)) << "a force, not an impulse";
    engine->Tick(0.02f);  // one physics step
    Vec2 v = RB(p)->velocity();
    // force * step / mass 1, less one step of gravity
    EXPECT_GE(v.x, -150 * 0.02f - 1e-3f);
    EXPECT_LE(v.x, 150 * 0.02f + 1e-3f);
    // One step of gravity takes off about 0.196, so a force between 150 and 300 gives an upward
    // speed between about 2.80 and 5.80. Sideways, -150 to 150 gives -3 to 3.
    EXPECT_GE(v.y, 150 * 0.02f - 9.81f * 0.02f - 1e-3f);
    EXPECT_LE(v.y, 300 * 0.02f - 9.81f * 0.02f + 1e-3f);
    // In the second step the sideways speed must stay as it was and the upward speed may lose only
    // gravity's 0.196; a force still acting would add to both.
    engine->Tick(0.02f);
    EXPECT_NEAR(RB(p)->velocity().x, v.x, 1e-4f) << "the force lasts one step";
    EXPECT_NEAR(RB(p)->velocity().y, v.y - 9.81f * 0.02f, 1e-3f);
  }
}

TEST_F(ImpactToolTest, DebrisLandsOnTheGroundAndPushesNoUnit) {
  Floor(0);
  GameObject* grumo = Body("Grumo", "Grumo", {0, 1});
  std::vector<TemplateRef> pieces{Asset("templates/Tool/Piece_Stone_1"), Asset("templates/Tool/Piece_Stone_2"),
                                  Asset("templates/Tool/Piece_Stone_3")};
  for (int trial = 0; trial < 6; ++trial) {
    Random::Seed(trial);
    SpawnRandomPieces(pieces, 4, {0.2f * static_cast<float>(trial - 3), 1});  // burst inside the Grumo
  }
  Seconds(2.5f);  // they live 3 s
  // Compared exactly, with no tolerance, so even a slight push from the debris would show.
  EXPECT_EQ(grumo->transform().position(), Vec2(0, 1));
  EXPECT_EQ(RB(grumo)->velocity(), Vec2(0, 0));
  int resting = 0;
  // Counts by name prefix, because each burst picks its pieces at random. Six bursts of 4 make 24,
  // and a piece lying on the ground has its centre between 0 and 0.2.
  for (GameObject* o : engine->Objects())
    if (o->name.rfind("Piece_Stone_", 0) == 0 && o->transform().position().y < 0.2f && o->transform().position().y > 0)
      ++resting;
  EXPECT_EQ(resting, 24) << "every piece came down onto the ground";
}

class StatueTest : public ToolTest {
 protected:
  GameObject* Drop(float x) { return Throw(Asset("templates/Tool/StoneStatue"), {x, 12}, {0, 1}); }
};

TEST_F(StatueTest, FallsThroughCrushingUnitsPushingLooseBodiesAndSparingTriggerAreas) {
  // Unlike the bodies made with Unit, this Grumo carries CGrumoHp and CGrumoDie, so it can really
  // die and its handle can turn empty.
  TemplateRef grumoTpl = test::InlineTemplate("Grumo", R"({"name": "Grumo", "tag": "Grumo", "components": [
      {"type": "Rigidbody2D", "gravityScale": 0}, {"type": "CircleCollider2D", "radius": 0.5},
      {"type": "CGrumoHp", "_maxHp": 800}, {"type": "CGrumoDie"}, {"type": "CItemDrop", "_dropItems": [null]}]})");
  GameObject* doomed = Instantiate(grumoTpl, {0.3f, 6});
  gm->currentEnemies.emplace_back(doomed);
  Handle<GameObject> doomedHandle(doomed);
  GameObject* tough = Body("Tough", "Grumo", {-0.3f, 3});
  CUnitHp* toughHp = Unit(tough, 5000);
  GameObject* crate = Body("Crate", "MovingBgObject", {0.4f, 1});
  CUnitHp* crateHp = Unit(crate, 100);
  GameObject* trigger = engine->CreateObject("TriggerBlock");
  trigger->tag = "DestroyTrigger";
  trigger->transform().SetPosition({0, -1});
  trigger->AddComponent<CircleCollider2D>()->SetTrigger(true);
  CUnitHp* triggerHp = Unit(trigger, 5000);
  // Has the same tag as the block above and differs in having a solid collider, so the different
  // outcomes show that the trigger flag decides and not the tag.
  GameObject* solidTrigger = engine->CreateObject("SolidTriggerBlock");
  solidTrigger->tag = "DestroyTrigger";
  solidTrigger->transform().SetPosition({0, -3});
  solidTrigger->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
  CUnitHp* solidHp = Unit(solidTrigger, 5000);
  Floor(-4.5f);

  GameObject* statue = Drop(0);
  auto* sensor = statue->GetComponent<Collider2D>();
  ASSERT_TRUE(sensor->isTrigger());
  // The value -1 means not yet measured. The speed is read once, in the frame in which the damage
  // first shows, before later contacts can change it.
  float toughSpeed = -1;
  for (int i = 0; i < 120 && sensor->isTrigger(); ++i) {
    Frames(1);
    if (toughSpeed < 0 && toughHp->_curHp < 5000) toughSpeed = RB(tough)->velocity().Length();
  }
  EXPECT_FALSE(sensor->isTrigger()) << "solid once it meets the ground";
  EXPECT_FALSE(doomedHandle.get()) << "an 800-point Grumo does not survive 1000";
  EXPECT_EQ(toughHp->_curHp, 5000 - 1000);
  EXPECT_NEAR(toughSpeed, 4, 1e-3f) << "set moving away at speed 4";
  EXPECT_EQ(crateHp->_curHp, 100) << "a loose body is only pushed";
  EXPECT_GT(RB(crate)->velocity().Length(), 1);
  EXPECT_EQ(triggerHp->_curHp, 5000) << "a trigger block's sensing area is passed harmlessly";
  EXPECT_EQ(solidHp->_curHp, 5000 - 1000) << "its solid collider is crushed";
}

TEST_F(StatueTest, CrushesWhatItReachedInItsLandingFrameOnly) {
  GameObject* statue = Drop(1);
  RB(statue)->SetGravityScale(0);
  GameObject* ground = Floor(-40);
  GameObject* first = Body("First", "Grumo", {10, 10});
  GameObject* later = Body("Later", "Grumo", {-10, 10});
  CUnitHp *firstHp = Unit(first, 5000), *laterHp = Unit(later, 5000);
  Frames(1);
  auto* s = statue->GetComponent<CBulletStoneStatue>();
  // The ground is reported first on purpose. Contacts of one physics step have no promised order,
  // so a unit reported after the ground in that step must still be crushed although the statue is
  // already solid.
  s->OnTriggerEnter2D(*ground->GetComponent<Collider2D>());
  EXPECT_FALSE(statue->GetComponent<Collider2D>()->isTrigger()) << "solid on the ground";
  s->OnTriggerEnter2D(*first->GetComponent<Collider2D>());
  EXPECT_EQ(firstHp->_curHp, 4000) << "reached in the same step as the ground";
  // One frame closes the landing step; from here on the same kind of call must do no damage.
  Frames(1);
  s->OnTriggerEnter2D(*later->GetComponent<Collider2D>());
  EXPECT_EQ(laterHp->_curHp, 5000) << "a solid statue crushes nothing by sensing";
}

TEST_F(StatueTest, ShowsTheNextPictureAtEachBounceAndBreaksAfterTheLast) {
  GameObject* statue = Drop(1);
  RB(statue)->SetGravityScale(0);
  GameObject* ground = Floor(-4.5f);
  GameObject* wall = Body("Wall", "Wall", {5, 5});
  Frames(1);
  auto* s = statue->GetComponent<CBulletStoneStatue>();
  ASSERT_EQ(s->maxBounce, 4);
  ASSERT_EQ(s->_bulletImage.size(), 5u);
  // Collects the indices of all active pictures instead of just the first, so two pictures shown
  // together, or none at all, would fail the comparison.
  auto shown = [&] {
    std::vector<int> on;
    for (size_t i = 0; i < s->_bulletImage.size(); ++i)
      if (s->_bulletImage[i]->activeSelf()) on.push_back(static_cast<int>(i));
    return on;
  };
  EXPECT_EQ(shown(), std::vector<int>{0});
  s->OnCollisionEnter2D(Touching(statue, wall));
  EXPECT_EQ(s->currentBounce, 0) << "only the ground counts";
  // Picture 0 belongs to the unbroken statue, and the bounce number is the index of the next one.
  // Four bounces therefore use up all five pictures, and the fifth contact has none left to show.
  for (int bounce = 1; bounce <= 4; ++bounce) {
    s->OnCollisionEnter2D(Touching(statue, ground));
    EXPECT_EQ(shown(), std::vector<int>{bounce});
    EXPECT_FALSE(Common(statue)->removed());
  }
  s->OnCollisionEnter2D(Touching(statue, ground));
  EXPECT_TRUE(Common(statue)->removed()) << "the fifth ground contact breaks it";
  EXPECT_TRUE(gm->chickMoveOn);
}

TEST_F(StatueTest, DroppedStatueBouncesOutWellBeforeItsTimer) {
  Floor(-4.5f);
  GameObject* statue = Drop(-2.2f);
  Handle<GameObject> h(statue);
  // Read in advance, because the component is gone once the statue has been removed.
  float limit = Common(statue)->_destroyTime;
  float t = 0;
  while (h.get() && t < limit) {
    Frames(1);
    t += 1.0f / 60;
  }
  EXPECT_FALSE(h.get());
  EXPECT_LT(t, limit - 2) << "its bounces remove it, not the removal timer";
  EXPECT_GT(t, 1.8f) << "a fall of about 16 units and a few bounces";
}

}  // namespace
}  // namespace grumo::tools_test
