/*
 * Follows the magnet from its countdown through pulling to its end. While it pulls, units within
 * its radius move toward it and have their falling damage switched off; when it ends, that damage
 * comes back on for every unit, including those it did not hold. The magnet is laid without
 * gravity or speed, so distances to it are known and the pull can be checked step by step. Whether
 * it ends by its timer, by BulletTurnEnd or before it has even switched on, the same restoring has
 * to happen.
 */
#include <gtest/gtest.h>

#include "ToolScene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/WorldText.h"
#include "game/data/SaveKeys.h"
#include "game/tools/CBulletMagnet.h"
#include "game/world/CMDestroyObject.h"
#include "game/world/CUnitHp.h"

namespace grumo::tools_test {
namespace {

using MagnetTest = ToolTest;

CUnitHp* Unit(GameObject* g, int maxHp = 10) {
  auto* hp = g->AddComponent<CUnitHp>();
  hp->_maxHp = hp->_curHp = maxHp;
  hp->_fallDamageHeight = 10;
  return hp;
}

// A magnet lying still where it is built (no gravity, no throw).
GameObject* Lay(GameObject* magnet) {
  magnet->GetComponent<Rigidbody2D>()->SetGravityScale(0);
  return magnet;
}

TEST_F(MagnetTest, CountsDownThenPullsAtTheDistanceAsSpeedWithoutOvershootingAndShowsItsRing) {
  // The level must be stored before the throw, since the radius follows from it. At level 10 that
  // radius is 3.5, which takes in the Grumo 3 units away.
  PlayerPrefs::SetInt(ItemKey(keys::kToolLevel, 3), 10);
  GameObject* magnet = Lay(Throw(Asset("templates/Tool/Magnet"), {0, 20}, {0, 0}));
  auto* m = magnet->GetComponent<CBulletMagnet>();
  ASSERT_EQ(m->_delayTime, 2);
  GameObject* grumo = Body("Grumo", "Grumo", {3, 20}, 0.3f);
  CUnitHp* hp = Unit(grumo);
  GameObject* bg = Body("Crate", "MovingBgObject", {0, 22}, 0.3f);  // pulled, with nothing to switch
  GameObject* other = Body("OtherTool", "Bullet", {-1, 20}, 0.2f);  // tools are never pulled
  auto label = [&] { return m->_remineTimeText.get()->text(); };
  Frames(1);
  EXPECT_FLOAT_EQ(m->_radius, 3.5f) << "level 10";
  EXPECT_EQ(label(), "2");
  Seconds(1);
  EXPECT_EQ(label(), "1");
  EXPECT_FALSE(m->_gravityOn);
  EXPECT_EQ(RB(grumo)->velocity().Length(), 0);
  // Step by step across the moment it switches on.
  std::vector<float> speeds;
  // The 90 steps cover 1.8 s, enough for the rest of the countdown. Only speeds above zero are
  // kept, so the first two entries are the first two steps of the pull.
  for (int i = 0; i < 90 && speeds.size() < 2; ++i) {
    engine->Tick(0.02f);
    if (m->_gravityOn && RB(grumo)->velocity().Length() > 0) speeds.push_back(RB(grumo)->velocity().Length());
  }
  ASSERT_EQ(speeds.size(), 2u);
  EXPECT_NEAR(speeds[0], 3, 1e-3) << "the first pull step: the distance";
  // The speed equals the distance: from 3 units, one step of 0.02 s covers 0.06 and leaves 2.94 as
  // the next speed. Each step covers only 2 % of what remains, which is why the unit cannot
  // overshoot.
  EXPECT_NEAR(speeds[1], 2.94f, 1e-3) << "one 0.02 s step nearer";
  EXPECT_EQ(label(), "0");
  EXPECT_FALSE(hp->_gravityDamageOn) << "held: no falling damage";
  EXPECT_LT(RB(grumo)->velocity().x, 0) << "toward the magnet";
  EXPECT_GT(RB(bg)->velocity().Length(), 1.5f);
  EXPECT_EQ(RB(other)->velocity().Length(), 0);
  // The ring is scaled by 2.5 per unit of radius, here 8.75.
  EXPECT_FLOAT_EQ(magnet->transform().Find("Ring")->localScale().x, 3.5f * 2.5f);
  for (int i = 0; i < 100; ++i) {
    engine->Tick(0.02f);
    ASSERT_GE(grumo->transform().position().x, magnet->transform().position().x - 1e-3f) << "never past the centre";
  }
}

TEST_F(MagnetTest, FallingDamageComesBackForEveryUnitWhenItEndsOrAtTheTurnEndButton) {
  for (bool button : {false, true}) {
    GameObject* magnet = Lay(Throw(Asset("templates/Tool/Magnet"), {0, 20}, {0, 0}));
    Handle<GameObject> h(magnet);
    CUnitHp* held = Unit(Body("Held", "Grumo", {1, 20}, 0.3f));
    // Lies 20 units off and has its damage switched off beforehand, so only a restore that ignores
    // distance and earlier settings can turn it on.
    CUnitHp* designedOff = Unit(Body("FarAway", "MovingObject", {20, 20}, 0.3f));
    designedOff->_gravityDamageOn = false;
    GameObject* weight = Body("Weight", "MDestroyObject", {-1, 20}, 0.3f);
    // This component has its own _gravityDamageOn apart from CUnitHp, so the magnet has to switch
    // and restore both kinds.
    auto* block = weight->AddComponent<CMDestroyObject>();
    block->_maxHp = block->curHp = 2;
    Seconds(3);
    ASSERT_TRUE(h.get());
    EXPECT_FALSE(held->_gravityDamageOn);
    EXPECT_FALSE(block->_gravityDamageOn);
    if (button) magnet->SendMessage("BulletTurnEnd");
    else Seconds(Common(magnet)->_destroyTime - 3 + 0.05f);
    Frames(1);
    EXPECT_FALSE(h.get()) << (button ? "the button" : "its removal timer");
    EXPECT_TRUE(held->_gravityDamageOn);
    EXPECT_TRUE(designedOff->_gravityDamageOn) << "whatever the design said";
    EXPECT_TRUE(block->_gravityDamageOn);
    EXPECT_TRUE(gm->chickMoveOn) << "the turn ended";
    // Cleared so that the second pass must end the turn itself.
    gm->chickMoveOn = false;
    for (CUnitHp* u : {held, designedOff}) engine->DestroyImmediate(u->gameObject());
    engine->DestroyImmediate(weight);
  }
}

TEST_F(MagnetTest, RemovedBeforeItSwitchesOnItNeverPullsYetRestoresFallingDamage) {
  GameObject* magnet = Lay(Throw(Asset("templates/Tool/Magnet"), {0, 20}, {0, 0}));
  GameObject* grumo = Body("Grumo", "Grumo", {1, 20}, 0.3f);
  CUnitHp* hp = Unit(grumo);
  // Switched off by hand, because this magnet is removed before it could do so; otherwise the
  // final check would pass without any restoring.
  hp->_gravityDamageOn = false;
  Seconds(1);
  magnet->SendMessage("BulletTurnEnd");
  // Runs past the moment at which the countdown would have ended, so a pull that outlived the
  // magnet would show as speed.
  Seconds(3);
  EXPECT_EQ(RB(grumo)->velocity().Length(), 0);
  EXPECT_TRUE(hp->_gravityDamageOn);
}

TEST_F(MagnetTest, AHeldUnitStrikingAWallTakesNothingButAToolHitStillCounts) {
  GameObject* magnet = Lay(Throw(Asset("templates/Tool/Magnet"), {0, 20}, {0, 0}));
  GameObject* grumo = Body("Grumo", "Grumo", {1.2f, 20}, 0.3f);
  CUnitHp* hp = Unit(grumo, 100);
  GameObject* wall = engine->CreateObject("Wall");
  wall->tag = "Wall";
  // The wall's near face is at x 0.6 and the Grumo's edge at 0.9, so the pull drives it into the
  // wall before it can reach the magnet.
  wall->transform().SetPosition({0.55f, 20});
  wall->AddComponent<BoxCollider2D>()->SetSize({0.1f, 3});
  Seconds(3);
  EXPECT_EQ(hp->_curHp, 100) << "pulled into the wall between";
  GameObject* stone = Throw(Tool(R"("_damage": 7, "_subBullet": true)"), {2.5f, 20}, {0, 0});
  RB(stone)->SetGravityScale(0);
  // From x 2.5 at speed 6 the stone reaches the held Grumo well within the half second, and its 7
  // damage leaves 93 of 100.
  RB(stone)->SetVelocity({-6, 0});
  Seconds(0.5f);
  EXPECT_EQ(hp->_curHp, 93);
  (void)magnet;
}

}  // namespace
}  // namespace grumo::tools_test
