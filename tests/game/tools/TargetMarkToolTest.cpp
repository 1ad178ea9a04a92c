/*
 * Follows the boomerang and the shuriken, which place target marks where they hit, from the first
 * contact to the end of the turn. The boomerang sets one mark, strikes there a given number of
 * times and leaves with the last strike. The shuriken sets a mark per hit until its count is full,
 * then parks while the marks go off one after another. Tests override the count in
 * CBulletLevelAttackCount between the throw and the first frame, and tell what was struck by the
 * hit points that bodies lose.
 */
#include <gtest/gtest.h>

#include "ToolScene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/tools/CBulletBoomerang.h"
#include "game/tools/CBulletLevelAttackCount.h"
#include "game/tools/CBulletShuriken.h"
#include "game/world/CUnitHp.h"

namespace grumo::tools_test {
namespace {

using TargetMarkToolTest = ToolTest;

// Gives a body hit points so that a loss shows which strikes reached it. It adds a new component,
// so it is meant for one call per body.
CUnitHp* Unit(GameObject* g, int maxHp = 100) {
  auto* hp = g->AddComponent<CUnitHp>();
  hp->_maxHp = hp->_curHp = maxHp;
  hp->_gravityDamageOn = false;  // only the strikes count here
  return hp;
}

// Builds a contact for calling a handler directly; neither object may be null here.
Collision2D Touching(GameObject* self, GameObject* other) {
  Collision2D c;
  c.gameObject = other;
  c.collider = other->GetComponent<Collider2D>();
  c.otherCollider = self->GetComponent<Collider2D>();
  c.otherRigidbody = self->GetComponent<Rigidbody2D>();
  return c;
}

// A boomerang built with `strikes` for its level (before it starts).
GameObject* Boomerang(TargetMarkToolTest&, const TemplateRef& t, GameObject* built, int strikes) {
  (void)t;
  // Replaces the count that the level gave. This has to happen before the first frame, when the
  // tool starts.
  built->GetComponent<CBulletLevelAttackCount>()->_attackCount = strikes;
  return built;
}

// The Grumo takes the direct hit and is moved 3 units aside once the mark appears. Later strikes
// fall on the empty spot, so it must lose the hit's damage and no more.
TEST_F(TargetMarkToolTest, BoomerangStrikesItsCountAtTheFirstHitsSpotThenGoesWithItsMark) {
  for (int strikes : {1, 3}) {
    // Apart from the last boomerang's debris.
    const float x = 10.0f * strikes;
    GameObject* grumo = Body("Grumo", "Grumo", {x, 16}, 0.5f);
    RB(grumo)->SetBodyType(RigidbodyType2D::Kinematic);
    CUnitHp* hp = Unit(grumo);
    TemplateRef t = Asset("templates/Tool/Boomerang");
    GameObject* b = Boomerang(*this, t, Throw(t, {x, 19}, {0, 0}), strikes);
    Handle<GameObject> h(b);
    auto* boom = b->GetComponent<CBulletBoomerang>();
    RB(b)->SetVelocity({0, -6});
    // Copied now because the tool is gone by the time the damage is checked.
    const int hit = Common(b)->_damage;
    Vec2 markAt;
    Handle<GameObject> mark;
    int frames = 0, struck = 0;
    // The limit of 9 s turns a boomerang that never leaves into a failed check instead of an
    // endless loop.
    while (h.get() && frames < 60 * 9) {
      Frames(1);
      // `boom` dies with the tool, so the count is copied after each frame it survives. The last
      // strike removes the tool within its own step, which leaves the copy one short: 2 for three
      // strikes, 0 for one.
      if (h.get()) struck = boom->currentAttackCount;
      ++frames;
      if (!h.get()) break;  // boom goes with the boomerang
      // Runs once, in the first frame that has a mark; the position kept here is what later frames
      // are compared with.
      if (!mark.get() && boom->targetMark.get()) {
        mark = boom->targetMark;
        markAt = mark.get()->transform().position();
        EXPECT_TRUE(b->GetComponent<Collider2D>()->isTrigger()) << "only senses after its first hit";
      }
      if (mark.get()) {
        ASSERT_EQ(boom->targetPos, markAt) << "the mark stays where the first hit was";
        grumo->transform().SetPosition({x + 3, 16});  // moves away: the strikes still fall on the mark
      }
    }
    EXPECT_FALSE(h.get()) << strikes << " strikes: removed at the last";
    EXPECT_FALSE(mark.get()) << "its mark goes with it";
    EXPECT_EQ(struck, strikes - 1) << "the last strike removes it in its own step";
    EXPECT_EQ(hp->_curHp, 100 - hit) << "only the tool's hit: the Grumo moved off before the strikes";
    EXPECT_TRUE(gm->chickMoveOn);
    // The flag would otherwise stay true and hide a second round that failed to end its turn.
    gm->chickMoveOn = false;
    engine->DestroyImmediate(grumo);
  }
}

TEST_F(TargetMarkToolTest, BoomerangStrikesHurtWhatStaysAtTheMarkEachTime) {
  GameObject* grumo = Body("Grumo", "Grumo", {0, 16}, 0.5f);
  RB(grumo)->SetBodyType(RigidbodyType2D::Kinematic);
  CUnitHp* hp = Unit(grumo);
  TemplateRef t = Asset("templates/Tool/Boomerang");
  GameObject* b = Boomerang(*this, t, Throw(t, {0, 19}, {0, 0}), 3);
  RB(b)->SetVelocity({0, -6});
  const int hit = Common(b)->_damage;
  for (int f = 0; f < 60 * 9; ++f) {
    Frames(1);
    // Held in place against the strikes' push.
    RB(grumo)->SetVelocity({0, 0});
    grumo->transform().SetPosition({0, 16});
  }
  // Three strikes of 6 take 18 on top of the direct hit. The loop runs its full 9 s so that the
  // last strike's effect has time to vanish as well.
  EXPECT_EQ(hp->_curHp, 100 - hit - 3 * 6) << "its hit, then three strikes of the level-1 damage";
  EXPECT_EQ(CountNamed("Effect_BoomerangStrike"), 0) << "each strike's effect is gone after 2 s";
}

TEST_F(TargetMarkToolTest, BoomerangBouncesOffUntaggedThingsAndTakesItsMarkWhenRemovedEarly) {
  GameObject* b = Throw(Asset("templates/Tool/Boomerang"), {0, 19}, {0, 0});
  auto* boom = b->GetComponent<CBulletBoomerang>();
  GameObject* deco = Body("Deco", "", {0, 0});
  Frames(1);
  // An empty tag must change nothing: no mark is set, and the collider goes on bouncing instead of
  // becoming a trigger.
  boom->OnCollisionEnter2D(Touching(b, deco));
  EXPECT_FALSE(boom->targetMark.get());
  EXPECT_FALSE(b->GetComponent<Collider2D>()->isTrigger());
  GameObject* wall = Body("Wall", "Wall", {0, 0});
  boom->OnCollisionEnter2D(Touching(b, wall));
  Handle<GameObject> mark = boom->targetMark;
  ASSERT_TRUE(mark.get());
  Frames(3);  // the first strike, then flung away
  EXPECT_EQ(boom->currentAttackCount, 1);
  // The turn ends after a single strike here, so the mark has to be removed on this path too, or
  // it would stay behind with no boomerang.
  b->SendMessage("BulletTurnEnd");
  Frames(1);
  EXPECT_FALSE(mark.get());
  EXPECT_EQ(CountNamed("Boomerang"), 0);
}

// The shuriken is moved to x = -6, -2, 2 and 6 and gets one marking contact at each, with a target
// left behind at the spot. Which target loses hit points, and when, then tells which mark went
// off.
TEST_F(TargetMarkToolTest, ShurikenMarksItsHitsInOrderThenParksAndSetsThemOffEveryPointTwoSeconds) {
  GameObject* s = Throw(Asset("templates/Tool/Shuriken"), {0, 20}, {0, 0});
  s->GetComponent<CBulletLevelAttackCount>()->_attackCount = 4;
  RB(s)->SetGravityScale(0);
  auto* shu = s->GetComponent<CBulletShuriken>();
  Frames(1);
  ASSERT_EQ(shu->maxAttackCount, 4);
  const char* tags[] = {"Ground", "Wall", "Grumo", "DestroyObject"};
  std::vector<CUnitHp*> units;
  for (int i = 0; i < 4; ++i) {
    const Vec2 at{-6.0f + 4 * i, 20};
    s->transform().SetPosition(at);
    GameObject* other = Body("Hit", "Bullet", {at.x, 30});
    // The same object is used twice: as a Bullet it must leave the count at i, and once retagged
    // it must set a mark. Only the tag differs.
    shu->OnCollisionEnter2D(Touching(s, other));  // another tool: no mark
    EXPECT_EQ(shu->currentAttackCount, i);
    other->tag = tags[i];
    shu->OnCollisionEnter2D(Touching(s, other));
    units.push_back(Unit(Body("Target", "MovingObject", at, 0.3f)));
  }
  // The marks are listed with gm as well, in the order of the hits.
  ASSERT_EQ(gm->subBullets.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(gm->subBullets[i].get(), shu->targetMarks[i].get());
    EXPECT_FLOAT_EQ(shu->targetMarks[i].get()->transform().position().x, -6.0f + 4 * i) << "in the order of the hits";
  }
  EXPECT_EQ(s->transform().position(), (Vec2{0, 11.5f}));
  EXPECT_FALSE(s->GetComponent<Collider2D>()->enabled());
  EXPECT_FALSE(s->GetComponentInChildren<SpriteRenderer>(true)->enabled());
  const float delay = shu->_returnDelayTime;
  const int damage = shu->explosionDamage;  // shu goes with the shuriken
  std::vector<float> blastAt(4, -1);
  Handle<GameObject> h(s);
  for (int f = 1; f <= 60 * 3 && h.get(); ++f) {
    Frames(1);
    // Notes the first frame in which each target lost hit points, as seconds; -1 means not yet.
    for (int i = 0; i < 4; ++i)
      if (blastAt[i] < 0 && units[i]->_curHp < 100) blastAt[i] = f / 60.0f;
  }
  // Mark 0 is due 0.2 s after the delay and mark 3 after 0.8 s, each within one and a half frames.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(blastAt[i], delay + 0.2f * (i + 1), 1.5f / 60) << "mark " << i;
  EXPECT_EQ(units[0]->_curHp, 100 - damage);
  EXPECT_FALSE(h.get()) << "removed after the last mark";
  EXPECT_EQ(CountNamed("TargetMark_Shuriken"), 0);
  EXPECT_TRUE(gm->chickMoveOn);
}

// Covers three speeds: at 0 the shuriken gets a push, 4 grows to 4.2 in one step, and 12 is left
// alone because it is above the limit of 10.
TEST_F(TargetMarkToolTest, ShurikenKeepsItsSpeedUpAndIsNudgedWhenLyingStill) {
  GameObject* s = Throw(Asset("templates/Tool/Shuriken"), {0, 20}, {0, 0});
  RB(s)->SetGravityScale(0);
  Frames(1);
  RB(s)->SetVelocity({0, 0});
  engine->Tick(0.02f);
  engine->Tick(0.02f);
  EXPECT_GT(RB(s)->velocity().Length(), 0) << "a push of (1, 1) when lying still";
  RB(s)->SetVelocity({4, 0});
  engine->Tick(0.02f);
  EXPECT_NEAR(RB(s)->velocity().x, 4 * 1.05f, 1e-3) << "5 % faster per step while slower than 10";
  RB(s)->SetVelocity({12, 0});
  engine->Tick(0.02f);
  EXPECT_NEAR(RB(s)->velocity().x, 12, 1e-3);
}

TEST_F(TargetMarkToolTest, TurnEndRemovesTheShurikenAndItsMarksBeforeTheyGoOff) {
  GameObject* s = Throw(Asset("templates/Tool/Shuriken"), {0, 20}, {0, 0});
  RB(s)->SetGravityScale(0);
  auto* shu = s->GetComponent<CBulletShuriken>();
  Frames(1);
  GameObject* ground = Body("Ground", "Ground", {0, 0});
  CUnitHp* unit = Unit(Body("Target", "Grumo", {0, 20}, 0.3f));
  // One ground body serves for every contact, since the marks depend on where the shuriken is.
  // This fills the count, so the marks are waiting to go off when the turn ends.
  for (int i = 0; i < shu->maxAttackCount; ++i) shu->OnCollisionEnter2D(Touching(s, ground));
  // Shorter than the 0.2 s that the first mark waits on top of the delay, so nothing has gone off
  // yet.
  Seconds(0.1f);
  s->SendMessage("BulletTurnEnd");
  Frames(1);
  EXPECT_EQ(CountNamed("Shuriken"), 0);
  EXPECT_EQ(CountNamed("TargetMark_Shuriken"), 0);
  EXPECT_TRUE(gm->subBullets.empty());
  Seconds(2);
  EXPECT_EQ(unit->_curHp, 100) << "no mark went off";
}

}  // namespace
}  // namespace grumo::tools_test
