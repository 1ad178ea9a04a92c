/*
 * Tests the exploding tools on their shipped templates: the fuses of dynamite and cola, what
 * dynamite sticks to, the missile's contact, and the refusal of broken templates. Tools on a fuse
 * hang at height 20 without gravity, and units are placed so that the blast radius decides who
 * loses hit points. Contacts are built by hand and passed straight to OnCollisionEnter2D, so the
 * bodies need not meet. Damage, radius and fuse come from the template files, so editing those can
 * change the results expected here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "ToolScene.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentError.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/WorldText.h"
#include "game/data/SaveKeys.h"
#include "game/tools/CBulletCoke.h"
#include "game/tools/CBulletDynamite.h"
#include "game/tools/CBulletMissile.h"
#include "game/world/CUnitHp.h"

namespace grumo::tools_test {
namespace {

using ExplosiveToolTest = ToolTest;

CUnitHp* Unit(GameObject* g, int maxHp) {
  auto* hp = g->AddComponent<CUnitHp>();
  hp->_maxHp = hp->_curHp = maxHp;
  hp->_gravityDamageOn = false;  // only the blast counts here
  return hp;
}

// Describes the contact as self would receive it: gameObject and collider are the other side,
// while otherCollider and otherRigidbody are self's own.
Collision2D Touching(GameObject* self, GameObject* other) {
  Collision2D c;
  c.gameObject = other;
  c.collider = other->GetComponent<Collider2D>();
  c.otherCollider = self->GetComponent<Collider2D>();
  c.otherRigidbody = self->GetComponent<Rigidbody2D>();
  return c;
}

TEST_F(ExplosiveToolTest, DynamiteCountsDownTicksAndBlastsOnlyWhatReachesIntoItsCircle) {
  PlayerPrefs::SetInt(ItemKey(keys::kToolLevel, 4), 3);
  // A zero aim makes the launch impulse zero, and with gravity switched off below the tool stays
  // at (0, 20), where the distances to the units are measured.
  GameObject* dyn = Throw(Asset("templates/Tool/Dynamite"), {0, 20}, {0, 0});
  auto* d = dyn->GetComponent<CBulletDynamite>();
  RB(dyn)->SetGravityScale(0);
  ASSERT_EQ(d->_delayTime, 3);
  // A collider edge 1.15 from the centre is in; one 1.25 away is not.
  CUnitHp* near = Unit(Body("Near", "Grumo", {1.65f, 20}), 100);
  CUnitHp* far = Unit(Body("Far", "Grumo", {-1.75f, 20}), 100);
  auto label = [&] { return d->_remineTimeText.get()->text(); };
  // Lets the tool start, so that the level's damage and the first label are in place before the
  // seconds are counted.
  Frames(1);
  EXPECT_EQ(d->explosionDamage, 16) << "level 3 takes element 2 of the table";
  EXPECT_EQ(label(), "3");
  for (const char* shown : {"2", "1", "0"}) {
    Seconds(1);
    EXPECT_EQ(label(), shown);
  }
  EXPECT_EQ(near->_curHp, 84) << "blast at second 3 with the level's damage";
  EXPECT_EQ(far->_curHp, 100) << "outside radius 1.2";
  EXPECT_NEAR(RB(near->gameObject())->velocity().Length(), 4, 1e-3) << "pushed away at speed 4";
  EXPECT_GT(RB(near->gameObject())->velocity().x, 0);
  // Waits another second beyond the blast, in which a fuse that kept running would take the unit
  // from 84 to 68.
  Seconds(1.05f);
  EXPECT_EQ(near->_curHp, 84) << "one blast only";
  EXPECT_EQ(label(), "0");
}

TEST_F(ExplosiveToolTest, DynamiteSticksOnlyToBlocksRoofsWallsTriggerBlocksAndLids) {
  struct Case {
    const char* tag;
    bool sticks;
  };
  // DestroyObject holds the dynamite but MDestroyObject does not, so the tag has to match exactly.
  // The empty tag covers things without any.
  for (Case c : {Case{"DestroyObject", true},
                 {"Roof", true},
                 {"Wall", true},
                 {"DestroyTrigger", true},
                 {"AutoLid", true},
                 {"Ground", false},
                 {"Grumo", false},
                 {"MDestroyObject", false},
                 {"", false}}) {
    GameObject* dyn = Throw(Asset("templates/Tool/Dynamite"), {0, 20}, {0, 0});
    GameObject* other = Body("Other", c.tag, {5, 5});
    Frames(1);
    // Starts the tool moving and spinning, otherwise a stop caused by sticking could not be told
    // from rest.
    RB(dyn)->SetVelocity({2, 1});
    RB(dyn)->SetAngularVelocity(90);
    dyn->GetComponent<CBulletDynamite>()->OnCollisionEnter2D(Touching(dyn, other));
    Rigidbody2D* body = RB(dyn);
    EXPECT_EQ(body->freezeRotation() && body->freezePositionX() && body->freezePositionY(), c.sticks) << c.tag;
    EXPECT_EQ(body->gravityScale() == 0, c.sticks) << c.tag;
    EXPECT_EQ(body->velocity().Length() == 0, c.sticks) << c.tag;
    // Removed at once so that neither object is left in the scene for the next tag.
    engine->DestroyImmediate(dyn);
    engine->DestroyImmediate(other);
  }
}

TEST_F(ExplosiveToolTest, ToolsRemovedBeforeTheirFuseNeverBlast) {
  for (const char* path : {"templates/Tool/Dynamite", "templates/Tool/Cola"}) {
    GameObject* tool = Throw(Asset(path), {0, 20}, {0, 0});
    RB(tool)->SetGravityScale(0);
    const std::string name = tool->name;  // the tool is gone by the time it is counted
    // Its edge is 0.4 from the tool, inside the radius of both kinds, so only the early removal
    // can spare it.
    CUnitHp* unit = Unit(Body("Unit", "Grumo", {0.9f, 20}), 100);
    Seconds(1);
    tool->SendMessage("BulletTurnEnd");  // the turn-end button
    // Runs on to 5 s, past the dynamite's fuse of 3 and past the 4 s within which the cola test
    // sees its blast.
    Seconds(4);
    EXPECT_EQ(unit->_curHp, 100) << path;
    EXPECT_EQ(CountNamed(name), 0) << path;
    engine->DestroyImmediate(unit->gameObject());
  }
}

TEST_F(ExplosiveToolTest, ColaStepsThroughItsPicturesAndStaysOnTheLast) {
  GameObject* cola = Throw(Asset("templates/Tool/Cola"), {0, 20}, {0, 0});
  RB(cola)->SetGravityScale(0);
  auto* c = cola->GetComponent<CBulletCoke>();
  // Joins the numbers of all active pictures, so two shown at once would read "12" and fail the
  // comparison with a single digit.
  auto shown = [&] {
    std::string s;
    for (int n = 1; n <= 3; ++n)
      if (cola->transform().Find("CokeImage" + std::to_string(n))->gameObject()->activeSelf()) s += std::to_string(n);
    return s;
  };
  // With its edge 3.7 away it lies far outside the dynamite's 1.2 but inside the cola's circle. No
  // level is saved in this test, so the first entry applies and 100 becomes 95.
  CUnitHp* wide = Unit(Body("Wide", "MovingObject", {4.2f, 20}), 100);
  Frames(1);
  EXPECT_EQ(shown(), "1");
  const char* expected[] = {"2", "3", "3", "3"};
  for (const char* e : expected) {
    Seconds(1);
    EXPECT_EQ(shown(), e);
  }
  EXPECT_EQ(c->cokeImageNum, 3);
  EXPECT_EQ(wide->_curHp, 95) << "radius 5 reaches it with the level-1 damage";
}

TEST_F(ExplosiveToolTest, MissileFliesPastUntaggedThingsAndBlowsUpOnAnotherTool) {
  GameObject* missile = Throw(Asset("templates/Tool/Missile"), {0, 20}, {1, 0});
  auto* m = missile->GetComponent<CBulletMissile>();
  CUnitHp* unit = Unit(Body("Unit", "Grumo", {0, 24}), 100);
  GameObject* deco = Body("Deco", "", {3, 3});
  Frames(2);
  // Rotation is counter-clockwise from up, so a flight to the right is -90 degrees.
  EXPECT_NEAR(m->_image.get()->transform().rotation(), -90, 0.5) << "its up points along the flight (to the right)";
  m->OnCollisionEnter2D(Touching(missile, deco));
  Frames(1);
  EXPECT_FALSE(Common(missile)->removed());
  EXPECT_EQ(unit->_curHp, 100);
  GameObject* other = Body("OtherTool", "Bullet", {3, 3});
  m->OnCollisionEnter2D(Touching(missile, other));
  // The second contact arrives before the removed missile is gone. A second blast would leave the
  // unit at 88 instead of 94.
  m->OnCollisionEnter2D(Touching(missile, other));
  EXPECT_TRUE(Common(missile)->removed());
  EXPECT_EQ(unit->_curHp, 94) << "one blast of radius 5, even for two contacts in one step";
  EXPECT_TRUE(gm->chickMoveOn) << "the turn ended";
}

// A shipped tool template changed in one place, written beside the test and
// loaded as a designer's file would be.
std::string LoadError(const std::string& tool, const std::function<void(nlohmann::json&)>& change) {
  std::ifstream in(Assets::Path("templates/Tool/" + tool + ".json"));
  nlohmann::json j = nlohmann::json::parse(in);
  change(j);
  const auto file = std::filesystem::temp_directory_path() / ("grumo_bad_" + tool + ".json");
  // The stream is a temporary that closes at the end of this statement, so the file is completely
  // written before it is loaded.
  std::ofstream(file) << j.dump();
  try {
    Template::LoadFileOrThrow(file.string());
  } catch (const ContentError& e) {
    return e.what();
  }
  return "";
}

// Returns a reference into the document, so that assignments through it change the template
// itself. A type that is not found throws, instead of leaving the template unchanged and the case
// meaningless.
nlohmann::json& Component(nlohmann::json& j, const std::string& type) {
  for (auto& c : j["components"])
    if (c["type"] == type) return c;
  throw std::runtime_error("no " + type);
}

TEST_F(ExplosiveToolTest, BadFusedTemplatesAreRejectedAtLoadWithTheirProblem) {
  struct Case {
    const char* tool;
    std::function<void(nlohmann::json&)> change;
    const char* says;
  };
  // Each case breaks one rule and gives a phrase that the error must contain. The Magnet case sets
  // _destroyTime equal to its _delayTime of 2, showing that equality is refused as well. The
  // Missile case appends an eleventh entry, so a table that is too long is rejected just like a
  // short one.
  const Case cases[] = {
      {"Dynamite", [](auto& j) { Component(j, "CBulletCommon")["_destroyTime"] = 2.5; }, "_delayTime"},
      {"Cola", [](auto& j) { Component(j, "CBulletCommon")["_destroyTime"] = 1; }, "_delayTime"},
      {"Dynamite",
       [](auto& j) {
         // The JSON library turns this braced list into an array, here with three entries in place
         // of ten.
         Component(j, "CBulletLevelExplosion")["_explosionDamages"] = {1, 2, 3};
       },
       "_explosionDamages has 3 entries"},
      {"Missile", [](auto& j) { Component(j, "CBulletLevelThrowPower")["_throwPowers"].push_back(14); },
       "_throwPowers has 11 entries"},
      {"Cola", [](auto& j) { j["children"][0]["name"] = "Can"; }, "CokeImage1"},
      {"Magnet", [](auto& j) { Component(j, "CBulletCommon")["_destroyTime"] = 2; }, "not longer than _delayTime 2"},
      {"Boomerang",
       [](auto& j) { Component(j, "CBulletBoomerang")["_targetMarkPrefab"] = "templates/Tool/TargetMark_Shuriken"; },
       "a trigger area on an object tagged \"TargetMark\""},
      {"Shuriken",
       [](auto& j) {
         Component(j, "CBulletLevelAttackCount")["_attackCounts"] = {2, 3};
       },
       "_attackCounts has 2 entries"},
  };
  for (const Case& c : cases) {
    const std::string error = LoadError(c.tool, c.change);
    // The tool's name and the full error are printed on failure, because all cases share this one
    // line.
    EXPECT_NE(error.find(c.says), std::string::npos) << c.tool << ": " << error;
  }
}

}  // namespace
}  // namespace grumo::tools_test
