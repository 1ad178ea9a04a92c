/*
 * Exercises three tools that take hold of Grumos or push them about: CBulletGhost, CBulletBombBug
 * and CBulletTornado. The tests either let the simulation run until a tool meets its target, or
 * hand a collider straight to OnTriggerEnter2D so that a single reaction can be checked without
 * real contact. The fixture supplies Grumos with chosen HP and launches tools at a stored level,
 * and it reads fright from the Animator. Times and distances depend on each other: every wait is
 * long enough for the expected event but ends before the next one would blur the result.
 */
#include <gtest/gtest.h>

#include "ToolScene.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/SaveKeys.h"
#include "game/tools/CBulletBombBug.h"
#include "game/tools/CBulletGhost.h"
#include "game/tools/CBulletTornado.h"
#include "game/world/CGrumoHp.h"

namespace grumo::tools_test {
namespace {

class GrabbingToolTest : public ToolTest {
 protected:
  // A Grumo floating at `at` with `maxHp`, left at `curHp`, listed as an enemy.
  GameObject* Grumo(Vec2 at, int maxHp, int curHp, float gravity = 0) {
    // The fall damage threshold of 1000 lies far beyond the drops used here, so HP lost in these
    // tests comes from the tools.
    TemplateRef tpl = test::InlineTemplate("Grumo", R"({"name": "Grumo", "tag": "Grumo", "components": [
        {"type": "Rigidbody2D", "gravityScale": 0, "mass": 1}, {"type": "CircleCollider2D", "radius": 0.36},
        {"type": "Animator", "controller": "Grumo"},
        {"type": "CGrumoHp", "_maxHp": 10, "_fallDamageHeight": 1000, "_animator": "."}, {"type": "CGrumoDie"},
        {"type": "CItemDrop", "_dropItems": [null]}]})");
    GameObject* g = Instantiate(tpl, at);
    auto* hp = g->GetComponent<CGrumoHp>();
    // Both values replace the template's 10 after instantiation, so a test can choose HP that
    // survives one hit and not the next.
    hp->_maxHp = maxHp;
    hp->_curHp = curHp;
    RB(g)->SetGravityScale(gravity);
    gm->currentEnemies.emplace_back(g);
    return g;
  }
  static bool Scared(GameObject* g) { return g->GetComponent<Animator>()->GetBool("Scare"); }
  // The level is stored before the tool is created, so it is already there when the tool sets
  // itself up. The throw itself has no speed; the wanted velocity is written after one frame, so
  // the tool's own start-up cannot overwrite it.
  GameObject* Launch(const char* path, int toolIndex, int level, Vec2 at, Vec2 velocity) {
    PlayerPrefs::SetInt(ItemKey("gdToolLevel", toolIndex), level);
    GameObject* tool = Throw(Asset(path), at, {0, 0});
    Frames(1);
    RB(tool)->SetVelocity(velocity);
    return tool;
  }
};

TEST(GhostShare, IsTheCeilingOfItsPercentageAndNeverKills) {
  struct Case {
    int percent, maxHp, curHp, share;
  };
  // The share is a percentage of the maximum, rounded up, then capped at one less than the current
  // HP. 25 % of 9 is 2.25 and gives 3; 50 % of 22 is 11, but with 4 HP left only 3 may go; at 1 HP
  // the share is 0.
  for (Case c : {Case{30, 10, 10, 3}, Case{30, 10, 2, 1}, Case{30, 10, 1, 0}, Case{25, 9, 9, 3}, Case{50, 22, 4, 3},
                 Case{20, 12, 12, 3}})
    EXPECT_EQ(CBulletGhost::GrabShare(c.percent, c.maxHp, c.curHp), c.share)
        << c.percent << "% of " << c.curHp << "/" << c.maxHp;
}

TEST_F(GrabbingToolTest, GhostGrabsTheFirstGrumoItMeetsTakesItsShareAndCarriesItToTheRoof) {
  GameObject* first = Grumo({1.5f, 0}, 10, 10);
  GameObject* second = Grumo({1.5f, 2.5f}, 10, 10);  // on the way up
  Floor(8, "Roof");
  GameObject* ghost = Launch("templates/Tool/Ghost", 7, 5, {0, 0}, {4.5f, 0});  // level 5: 30 %
  // The handle turns empty when the ghost is destroyed, while the raw pointer would dangle. The
  // loop below therefore asks the handle before it touches the ghost.
  Handle<GameObject> ghostHandle(ghost);
  auto* g = ghost->GetComponent<CBulletGhost>();
  // At 4.5 units per second the ghost needs about 0.25 s at most to reach the Grumo's near edge at
  // x 1.14, so the grab and its effects are complete when they are checked.
  Seconds(0.5f);
  ASSERT_TRUE(g->grabGrumo);
  EXPECT_EQ(g->targetGrumo.get(), first);
  EXPECT_EQ(first->GetComponent<CGrumoHp>()->_curHp, 7) << "30 % of 10";
  EXPECT_TRUE(Scared(first));
  EXPECT_EQ(RB(first)->gravityScale(), 0);
  EXPECT_FALSE(first->GetComponent<Collider2D>()->enabled());
  EXPECT_FLOAT_EQ(RB(ghost)->gravityScale(), -0.5f) << "it rises";
  EXPECT_LT(std::abs(RB(ghost)->velocity().x), 1e-4f) << "stopped where it grabbed";

  // By now the ghost has risen past the second Grumo at height 2.5. That one keeps its HP because
  // a ghost already holding a target ignores further Grumos.
  Seconds(0.8f);
  EXPECT_GT(ghost->transform().position().y, 2.5f);
  EXPECT_LT(Vec2::Distance(first->transform().position(), ghost->transform().position()), 0.3f) << "carried along";
  EXPECT_EQ(second->GetComponent<CGrumoHp>()->_curHp, 10) << "later Grumos pass through";
  EXPECT_FALSE(Scared(second));

  while (ghostHandle.get() && ghost->transform().position().y < 9) Frames(1);
  EXPECT_FALSE(ghostHandle.get()) << "the roof removed it";
  EXPECT_TRUE(gm->chickMoveOn) << "and ended the turn";
  EXPECT_TRUE(first->GetComponent<Collider2D>()->enabled()) << "let go";
  EXPECT_EQ(RB(first)->gravityScale(), 1);
  EXPECT_TRUE(Scared(first)) << "still frightened";
  EXPECT_EQ(CountNamed("Effect_GhostVanish"), 1);
  Frames(2);
  EXPECT_TRUE(engine->Find("Effect_GhostVanish")->GetComponent<Animator>()->IsInState("Vanish"));
  Seconds(1);
  EXPECT_EQ(CountNamed("Effect_GhostVanish"), 0) << "the vanishing lasts a second";
}

TEST_F(GrabbingToolTest, GhostLetsGoAtAWallAndAtTheTurnEndButton) {
  GameObject* grumo = Grumo({1, 0}, 10, 10);
  Body("Wall", "Wall", {3, 0.4f}, 0.3f)->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
  GameObject* ghost = Launch("templates/Tool/Ghost", 7, 1, {0, 0}, {4.5f, 0});
  Handle<GameObject> h(ghost);
  Seconds(0.3f);
  ASSERT_TRUE(ghost->GetComponent<CBulletGhost>()->grabGrumo);
  // Grabbing stopped the ghost's sideways motion, so it needs a new push to reach the wall while
  // it is still carrying its target.
  RB(ghost)->SetVelocity({6, 0});  // on to the wall
  Seconds(0.5f);
  EXPECT_FALSE(h.get());
  EXPECT_EQ(RB(grumo)->gravityScale(), 1);

  GameObject* other = Grumo({1, 3}, 10, 10);
  // Left true by the first ghost, this flag would let the check after TurnEnd pass without proving
  // anything.
  gm->chickMoveOn = false;
  GameObject* second = Launch("templates/Tool/Ghost", 7, 1, {0, 3}, {4.5f, 0});
  Handle<GameObject> h2(second);
  Seconds(0.3f);
  ASSERT_EQ(second->GetComponent<CBulletGhost>()->targetGrumo.get(), other);
  gm->TurnEnd();
  // The release is checked before another frame runs: it has to happen inside TurnEnd, while the
  // ghost itself may stay until the next frame.
  EXPECT_TRUE(other->GetComponent<Collider2D>()->enabled()) << "released before removal";
  EXPECT_EQ(RB(other)->gravityScale(), 1);
  EXPECT_TRUE(gm->chickMoveOn);
  Frames(1);
  EXPECT_FALSE(h2.get());
}

TEST_F(GrabbingToolTest, BombBugTurnsAtAWallOnlyWhenHeadingOutAndGoesAtTheGround) {
  struct Case {
    float x, vx, expectedVx;
  };
  GameObject* wall = Body("Wall", "Wall", {40, 0});
  // The bug's side of the centre and its direction decide together. At x 2.5 moving 3 it heads
  // outward and is turned to -3; at x 2.5 moving -3 it already heads inward and keeps its speed.
  // The negative side mirrors this.
  for (Case c : {Case{2.5f, 3, -3}, Case{2.5f, -3, -3}, Case{-2.5f, -3, 3}, Case{-2.5f, 3, 3}}) {
    GameObject* bug = Launch("templates/Tool/BombBug", 10, 1, {c.x, 30}, {c.vx, 1});
    RB(bug)->SetGravityScale(0);
    // The wall stands far off at x 40 and is only passed in as an argument, which shows that the
    // bug judges by its own position and not by the wall's.
    bug->GetComponent<CBulletBombBug>()->OnTriggerEnter2D(*wall->GetComponent<Collider2D>());
    EXPECT_FLOAT_EQ(RB(bug)->velocity().x, c.expectedVx) << "at x " << c.x << " moving " << c.vx;
    EXPECT_FLOAT_EQ(RB(bug)->velocity().y, 1);
    engine->DestroyImmediate(bug);
  }
  GameObject* roof = Body("Roof", "Roof", {40, 10});
  GameObject* ground = Body("Ground", "Ground", {40, -10});
  GameObject* bug = Launch("templates/Tool/BombBug", 10, 1, {0, 30}, {1, 2});
  RB(bug)->SetGravityScale(0);
  auto* b = bug->GetComponent<CBulletBombBug>();
  // A roof reverses only the vertical part, so (1, 2) becomes (1, -2).
  b->OnTriggerEnter2D(*roof->GetComponent<Collider2D>());
  EXPECT_EQ(RB(bug)->velocity(), Vec2(1, -2));
  b->OnTriggerEnter2D(*ground->GetComponent<Collider2D>());
  EXPECT_TRUE(Common(bug)->removed()) << "the ground removes it at once";
  EXPECT_TRUE(gm->chickMoveOn);
}

TEST_F(GrabbingToolTest, BombBugRidesAGrumoGassesEverySecondAndFallsWhenItDies) {
  Floor(-3);
  GameObject* grumo = Grumo({0, 0}, 5, 5);
  RB(grumo)->SetBodyType(RigidbodyType2D::Kinematic);  // stays put under the gas
  GameObject* neighbour = Grumo({0.8f, 0}, 100, 100);
  RB(neighbour)->SetBodyType(RigidbodyType2D::Kinematic);
  GameObject* far = Grumo({2.5f, 0}, 100, 100);
  GameObject* bug = Launch("templates/Tool/BombBug", 10, 1, {0, 1.5f}, {0, -5});  // level 1: two blasts
  Handle<GameObject> bugHandle(bug);
  auto* b = bug->GetComponent<CBulletBombBug>();
  // With 3 damage per blast the 5 HP Grumo is left with 2 after the first and dies at the second,
  // which is what lets the bug drop.
  b->gasDamage = 3;
  ASSERT_EQ(b->gasCount, 2);
  Seconds(0.3f);
  ASSERT_TRUE(b->grabGrumo);
  EXPECT_EQ(b->targetGrumo.get(), grumo);
  EXPECT_TRUE(Scared(grumo));
  EXPECT_TRUE(RB(bug)->isKinematic());
  EXPECT_FALSE(bug->GetComponent<Collider2D>()->enabled());
  Handle<GameObject> grumoHandle(grumo);
  auto* hp = neighbour->GetComponent<CGrumoHp>();

  // The fall of at most 1.14 units at speed 5 takes about 0.23 s, so the first blast is due by
  // 1.23 s and this wait ends at 1.25 s. The following waits keep the same small margin.
  Seconds(0.95f);
  EXPECT_EQ(grumo->GetComponent<CGrumoHp>()->_curHp, 2) << "the first blast, a second after the landing";
  EXPECT_EQ(hp->_curHp, 97) << "everything in 1.2 units";
  EXPECT_EQ(far->GetComponent<CGrumoHp>()->_curHp, 100);
  EXPECT_NEAR(RB(neighbour)->velocity().Length(), 4, 1e-3f) << "pushed away";
  // The first blast set this body moving at speed 4, and being kinematic it would keep drifting
  // out of the 1.2 unit range. It has to be put back for the second blast to reach it.
  RB(neighbour)->SetVelocity({0, 0});  // back into the gas
  neighbour->transform().SetPosition({0.8f, 0});
  EXPECT_EQ(bug->transform().position(), grumo->transform().position()) << "riding";
  Seconds(1);
  EXPECT_FALSE(grumoHandle.get()) << "killed by the second";
  EXPECT_EQ(hp->_curHp, 94);
  Seconds(0.1f);
  EXPECT_FALSE(RB(bug)->isKinematic()) << "drops as an ordinary body";
  EXPECT_TRUE(bug->GetComponent<Collider2D>()->enabled());
  EXPECT_FALSE(bug->GetComponent<Collider2D>()->isTrigger());
  EXPECT_TRUE(bugHandle.get());
  // This ends about 3.25 s after launch, just past one second from the second blast, when a third
  // would have been due if any were left.
  Seconds(0.9f);
  EXPECT_FALSE(bugHandle.get()) << "removed a second after its last blast";
  EXPECT_EQ(hp->_curHp, 94) << "no third blast";
}

TEST_F(GrabbingToolTest, TornadoFlingsWhatItSweepsOncePerEntryAndTurnsAtWalls) {
  GameObject* tornado = Launch("templates/Tool/Tornado", 9, 1, {0, 30}, {3, 0});
  RB(tornado)->SetGravityScale(0);
  auto* t = tornado->GetComponent<CBulletTornado>();
  RB(tornado)->SetVelocity({0, 0});
  // Restores the exact start position after the launch frame, since the Grumo's place inside the
  // sweep is measured from it.
  tornado->transform().SetPosition({0, 30});
  GameObject* grumo = Grumo({0.2f, 30.4f}, 10, 10);  // inside its sweep
  engine->Tick(0.02f);                               // the step that finds it there
  // Noticing the overlap and applying the force fall in different steps, so the Grumo is still at
  // rest after the first one.
  EXPECT_EQ(RB(grumo)->velocity(), Vec2(0, 0));
  engine->Tick(0.02f);
  // (20, 100) during one step of 0.02 s on a body of mass 1
  EXPECT_NEAR(RB(grumo)->velocity().x, 0.4f, 1e-3f);
  EXPECT_NEAR(RB(grumo)->velocity().y, 2.0f, 1e-3f);
  engine->Tick(0.02f);
  EXPECT_NEAR(RB(grumo)->velocity().y, 2.0f, 1e-3f) << "once per entry";
  engine->DestroyImmediate(grumo);

  GameObject* wall = Body("Wall", "Wall", {40, 0});
  GameObject* ground = Body("Ground", "Ground", {40, -10});
  auto* picture = tornado->GetComponentInChildren<SpriteRenderer>();
  tornado->transform().SetPosition({2.5f, 30});
  RB(tornado)->SetVelocity({3, -1});
  // Only the change is compared, so the test holds whichever way the picture faces at first.
  bool flipped = picture->flipX();
  t->OnTriggerEnter2D(*wall->GetComponent<Collider2D>());
  EXPECT_EQ(RB(tornado)->velocity(), Vec2(-3, -1));
  EXPECT_NE(picture->flipX(), flipped) << "faces its new way";
  // A second wall report must not turn it back outward: its x is still 2.5, but the speed of -3
  // now points inward.
  t->OnTriggerEnter2D(*wall->GetComponent<Collider2D>());
  EXPECT_EQ(RB(tornado)->velocity(), Vec2(-3, -1)) << "already heading in";
  t->OnTriggerEnter2D(*ground->GetComponent<Collider2D>());
  EXPECT_EQ(RB(tornado)->velocity(), Vec2(-3, 1));
}

}  // namespace
}  // namespace grumo::tools_test
