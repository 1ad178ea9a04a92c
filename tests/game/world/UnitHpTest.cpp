/*
 * Pins down how units lose hit points and what each loss sets off: gauges, death checks, fright
 * and changed decorations. Most tests build a contact with Touch and pass it straight to
 * OnCollisionEnter2D, which makes the speed exact and the result readable at once. EtcDamage is
 * the other way in, and for loose objects it lowers the points without running the death check.
 * The last two tests use real physics to show which contacts count as strikes.
 */
#include "WorldScene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/ui/Image.h"
#include "game/tools/CBulletCommon.h"
#include "game/world/CDecoChange.h"
#include "game/world/CObjectDie.h"

namespace grumo::world_test {
namespace {

using UnitHpTest = WorldTest;

TEST_F(UnitHpTest, ContactLossDependsOnTheOtherTagTheSwitchAndOwnSpeed) {
  // Against hard surfaces the loss grows with speed, is at least 1 and stops at the maximum: 3
  // costs 3, 0.05 costs 1, and 25 costs 10 of 10. Turning _gravityDamageOn off removes that loss
  // but not a bullet's, which is the tool's own _damage of 4 at speed 0 and at speed 30 alike. The
  // last three tags cost nothing even at speed 9.
  struct Case {
    const char* tag;
    bool gravityDamageOn;
    float speed;
    int loss;
  } cases[] = {
      {"Ground", true, 3, 3},         {"Ground", true, 0.05f, 1}, {"Ground", true, 25, 10},
      {"Wall", true, 4, 4},           {"Roof", true, 0, 1},       {"DestroyObject", true, 2, 2},
      {"MDestroyObject", true, 2, 2}, {"Ground", false, 3, 0},    {"Bullet", true, 0, 4},
      {"Bullet", false, 30, 4},       {"DropObject", true, 9, 0}, {"MovingBgObject", true, 9, 0},
      {"Untagged", true, 9, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tag << " gravity " << c.gravityDamageOn << " speed " << c.speed);
    GameObject* g = Grumo("G", {0, 0}, 10, 10);
    auto* hp = g->GetComponent<CGrumoHp>();
    hp->_gravityDamageOn = c.gravityDamageOn;
    GameObject* other = Other(c.tag);
    // The bullet's loss is read from this component, so the other tags do without it.
    if (std::string(c.tag) == "Bullet") other->AddComponent<CBulletCommon>()->_damage = 4;
    hp->OnCollisionEnter2D(Touch(g, other, {0, -c.speed}));
    EXPECT_EQ(hp->_curHp, 10 - c.loss);
    if (c.loss > 0) {
      EXPECT_EQ(hp->damage, c.loss);
    }
    engine->DestroyImmediate(g);
    engine->DestroyImmediate(other);
    // Each case destroys its Grumo without a regular death, so the list is cleared before the next
    // one.
    gm->currentEnemies.clear();
  }
}

TEST_F(UnitHpTest, UnitsShareTheBlowInProportionToTheirMaxima) {
  // The fourth argument acts as the speed that costs the whole maximum: at speed 3 of 10, A loses
  // 30 % of 100.
  GameObject* a = Grumo("A", {0, 0}, 100, 10);
  GameObject* b = Crate("B", {3, 0}, 10);
  auto* hpA = a->GetComponent<CUnitHp>();
  auto* hpB = b->GetComponent<CUnitHp>();
  hpA->OnCollisionEnter2D(Touch(a, b, {3, 0}));
  EXPECT_EQ(hpA->_curHp, 70) << "A loses 30 from its own side";
  EXPECT_EQ(hpB->_curHp, 7) << "B loses the same 30 % of its own 10";
  // B's own side adds what B's speed gives, and A takes B's share of it.
  hpB->OnCollisionEnter2D(Touch(b, a, {0, 2}));
  // B strikes at speed 2 and loses 20 % of its 10, going from 7 to 5. A loses the same share of
  // its 100, going from 70 to 50.
  EXPECT_EQ(hpB->_curHp, 5);
  EXPECT_EQ(hpA->_curHp, 50);
}

TEST_F(UnitHpTest, SlowUnitTouchCostsNothingButRefreshesGaugesAndChecksTheOther) {
  GameObject* a = Grumo("A", {0, 0}, 10, 10);
  GameObject* b = Crate("B", {3, 0}, 3);
  GameObject* gaugeA = engine->CreateObject("GaugeA");
  GameObject* gaugeB = engine->CreateObject("GaugeB");
  auto* hpA = a->GetComponent<CUnitHp>();
  auto* hpB = b->GetComponent<CUnitHp>();
  hpA->_hpProgress = gaugeA->AddComponent<Image>();
  hpB->_hpProgress = gaugeB->AddComponent<Image>();
  // Written directly to the field, so no gauge follows; the later value of 0.4 can then only come
  // from the contact.
  hpA->_curHp = 4;  // stale gauges until something refreshes them
  // Takes B from 3 to -2 without breaking it, which leaves a death check waiting for the next
  // contact.
  hpB->EtcDamage(5);
  ASSERT_EQ(hpB->_curHp, -2) << "other damage alone never breaks a loose object";
  EXPECT_FALSE(b->GetComponent<CObjectDie>()->dead());
  // Set to full by hand so that a refresh of B's gauge becomes visible.
  gaugeB->GetComponent<Image>()->SetFillAmount(1);

  // Between units a speed of 0.01 costs nothing, unlike a hard surface, where even the slowest
  // touch costs 1. The contact must still update both sides.
  hpA->OnCollisionEnter2D(Touch(a, b, {0.01f, 0}));
  EXPECT_EQ(hpA->_curHp, 4);
  EXPECT_EQ(hpB->_curHp, -2);
  // A has 4 of 10 points, which fills the gauge to 0.4. B's -2 of 3 must come out as an empty
  // gauge, not a negative one.
  EXPECT_FLOAT_EQ(gaugeA->GetComponent<Image>()->fillAmount(), 0.4f);
  EXPECT_FLOAT_EQ(gaugeB->GetComponent<Image>()->fillAmount(), 0.0f) << "the struck unit's gauge is refreshed too";
  EXPECT_TRUE(b->GetComponent<CObjectDie>()->dead()) << "and its death check runs at once";
}

TEST_F(UnitHpTest, LooseObjectBreaksOnlyAtAContactAfterOtherDamage) {
  GameObject* crate = Crate("Crate", {0, 0}, 3);
  auto* hp = crate->GetComponent<CObjectHp>();
  auto* die = crate->GetComponent<CObjectDie>();
  // The two blows take the crate from 3 to 1 and then to -2, so it passes zero with no contact
  // involved.
  hp->EtcDamage(2);
  hp->EtcDamage(3);
  EXPECT_EQ(hp->_curHp, -2);
  // A handle is needed because the crate must survive the first frame and be gone after the
  // second.
  Handle<GameObject> alive(crate);
  Frames(1);
  ASSERT_TRUE(alive.get()) << "other damage alone never breaks it";
  EXPECT_FALSE(die->dead());
  hp->OnCollisionEnter2D(Touch(crate, Other("DropObject"), {0, 0}));  // costs nothing, still checks
  EXPECT_TRUE(die->dead());
  Frames(1);
  EXPECT_FALSE(alive.get());
}

TEST_F(UnitHpTest, FrightBeginsAtNinetyPercentAndOnlyAHealEndsIt) {
  struct Case {
    int hit;
    bool scared;
  } cases[] = {{9, false}, {10, true}, {50, true}};
  for (const Case& c : cases) {
    GameObject* g = Grumo("G", {0, 0}, 100);
    auto* hp = g->GetComponent<CGrumoHp>();
    hp->EtcDamage(c.hit);
    EXPECT_EQ(Scared(g), c.scared) << "hit " << c.hit;
    engine->DestroyImmediate(g);
  }
  // Through a contact too, and it lasts until a heal, not until a recovery.
  GameObject* g = Grumo("G", {0, 0}, 100);
  auto* hp = g->GetComponent<CGrumoHp>();
  GameObject* stone = Other("Bullet");
  stone->AddComponent<CBulletCommon>()->_damage = 10;
  hp->OnCollisionEnter2D(Touch(g, stone, {0, 0}));
  EXPECT_EQ(hp->_curHp, 90);
  EXPECT_TRUE(Scared(g));
  // Puts the points back without calling HealGrumo. The harmless contact that follows gives the
  // unit a chance to re-evaluate, and it must stay scared.
  hp->_curHp = 100;
  hp->OnCollisionEnter2D(Touch(g, Other("DropObject"), {0, 0}));
  EXPECT_TRUE(Scared(g));
  hp->HealGrumo();
  EXPECT_FALSE(Scared(g));
}

TEST_F(UnitHpTest, HealRestoresTheMaximumButNotTheDecoration) {
  GameObject* g = Grumo("G", {0, 0}, 10);
  auto* hp = g->GetComponent<CGrumoHp>();
  GameObject* intact = engine->CreateObject("Intact", g);
  GameObject* damaged = engine->CreateObject("Damaged", g);
  damaged->SetActive(false);
  auto* deco = g->AddComponent<CDecoChange>();
  // The order matters: the first entry is the look before the change and the second the one after
  // it.
  deco->_decos = {intact, damaged};
  deco->_grumoHp = hp;
  GameObject* ground = Other("Ground");

  // The change comes at half the maximum, inclusive: 6 of 10 keeps the intact look, 5 of 10 swaps
  // it.
  hp->_curHp = 6;
  // The contact goes to the decoration alone and not to the hit point component, so the ground
  // costs nothing and the value set above stays exact.
  deco->OnCollisionEnter2D(Touch(g, ground, {0, 0}));
  EXPECT_TRUE(intact->activeSelf()) << "above half nothing changes";
  hp->_curHp = 5;
  deco->OnCollisionEnter2D(Touch(g, ground, {0, 0}));
  EXPECT_FALSE(intact->activeSelf());
  EXPECT_TRUE(damaged->activeSelf());

  hp->HealGrumo();
  EXPECT_EQ(hp->_curHp, 10);
  // At 10 of 10 the decoration is asked again, which shows that the swap works in one direction.
  deco->OnCollisionEnter2D(Touch(g, ground, {0, 0}));
  EXPECT_FALSE(intact->activeSelf()) << "a changed decoration stays changed";
  EXPECT_TRUE(damaged->activeSelf());
}

TEST_F(UnitHpTest, EveryStoneContactThatBeginsHurtsOnceAndRestingDoesNot) {
  // Real contacts: a stone dropped on a Grumo resting on the ground.
  GameObject* ground = engine->CreateObject("Ground");
  ground->tag = "Ground";
  ground->transform().SetPosition({0, -1});
  ground->AddComponent<BoxCollider2D>()->SetSize({20, 1});
  // The limit of 1000 makes the speed-based loss of a short fall tiny, so the landing costs about
  // the minimum and leaves plenty for the stone.
  GameObject* g = Grumo("G", {0, 0.3f}, 100, 1000);  // a little above the ground
  g->GetComponent<Rigidbody2D>()->SetGravityScale(1);
  auto* hp = g->GetComponent<CGrumoHp>();
  Frames(60);
  // The landing loss is not fixed here, so the later checks compare with this value instead of
  // with 100.
  int rested = hp->_curHp;
  EXPECT_LT(rested, 100) << "landing on the ground costs at least 1";
  Frames(60);
  EXPECT_EQ(hp->_curHp, rested) << "resting contact hurts nothing more";

  GameObject* stone = Other("Bullet", {0, 2});
  stone->GetComponent<Rigidbody2D>()->SetGravityScale(1);
  // The radius is set before the stone falls from y 2 onto the Grumo, whose top is near 0.5.
  stone->GetComponent<CircleCollider2D>()->SetRadius(0.25f);
  stone->AddComponent<CBulletCommon>()->_damage = 10;
  Frames(90);
  // An exact loss of 10 also rules out a second strike from the stone settling or from the Grumo
  // being pressed into the ground.
  EXPECT_EQ(hp->_curHp, rested - 10) << "one hit that begins, one loss; the stone then rests on it";
}

// Units set down on their surfaces, and on each other, stand there: the
// contacts they start with are no strikes. One set down a hair above still lands.
TEST_F(UnitHpTest, UnitsSetDownRestingLoseNothingAndOneDroppedStillDoes) {
  GameObject* ground = engine->CreateObject("Ground");
  ground->tag = "Ground";
  ground->transform().SetPosition({0, -1});
  ground->AddComponent<BoxCollider2D>()->SetSize({20, 1});
  // The ground's top is at -0.5 and the units are one high, so centres at 0 and 1 stack them
  // without a gap.
  GameObject* low = Grumo("Low", {0, 0}, 100, 1000);    // touching the ground's top at -0.5
  GameObject* high = Grumo("High", {0, 1}, 100, 1000);  // touching the one below
  // Stands 3 to the side, clear of the stack, with a gap of 0.05 to fall through. Even that slow
  // landing costs the minimum of 1.
  GameObject* dropped = Grumo("Dropped", {3, 0.05f}, 100, 1000);
  // Gravity is switched on after placing, so the two stacked units are already touching when the
  // first frame runs.
  for (GameObject* g : {low, high, dropped}) g->GetComponent<Rigidbody2D>()->SetGravityScale(1);
  Frames(120);
  EXPECT_EQ(low->GetComponent<CGrumoHp>()->_curHp, 100);
  EXPECT_EQ(high->GetComponent<CGrumoHp>()->_curHp, 100);
  EXPECT_LT(dropped->GetComponent<CGrumoHp>()->_curHp, 100);
}

}  // namespace
}  // namespace grumo::world_test
