/*
 * Checks fifteen shipped tool templates against the rules a throwable tool must keep, then
 * measures whether a level-1 stone can reach its targets. Each template is first read as data and
 * then thrown, so the stored values can be compared with how the built tool behaves. The reach
 * test tries many aims for each target by simulation and keeps the closest pass.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ToolScene.h"
#include "engine/content/TemplateFields.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/data/SaveKeys.h"
#include "game/tools/CBulletLevelDamage.h"
#include "game/tools/CBulletLevelThrowPower.h"

namespace grumo::tools_test {
namespace {

// One tool to check. `index` has to equal the template's own _toolIndex, so a copied template that
// kept its old number fails.
struct ShippedTool {
  const char* path;
  int index;
  bool levelled;  // damage and power come from level tables
};

const ShippedTool kTools[] = {{"templates/Tool/Stone", 1, true},        {"templates/Tool/Ball", 2, true},
                              {"templates/Tool/Magnet", 3, false},      {"templates/Tool/Dynamite", 4, false},
                              {"templates/Tool/Boomerang", 5, false},   {"templates/Tool/Cola", 6, false},
                              {"templates/Tool/Shuriken", 13, false},   {"templates/Tool/SpikeBall", 14, true},
                              {"templates/Tool/StoneStatue", 16, false}};

// Splitting, grabbing and bouncing tools.
const ShippedTool kMoreTools[] = {{"templates/Tool/Ghost", 7, false},     {"templates/Tool/Rock", 8, false},
                                  {"templates/Tool/Tornado", 9, false},   {"templates/Tool/BombBug", 10, false},
                                  {"templates/Tool/Hedgehog", 11, false}, {"templates/Tool/Honeycomb", 15, false}};

class ShippedToolTest : public ToolTest, public ::testing::WithParamInterface<ShippedTool> {};

// Passes only for ten entries, each strictly larger than the one before; two equal neighbours
// fail. Entry i belongs to level i + 1. A wrong size ends this function alone, and the calling
// test goes on.
template <class T>
void ExpectRising(const std::vector<T>& table, const char* what) {
  ASSERT_EQ(table.size(), 10u) << what << ": one entry per level";
  for (size_t i = 1; i < table.size(); ++i) EXPECT_GT(table[i], table[i - 1]) << what << " at level " << i + 1;
}

TEST_P(ShippedToolTest, TemplateIsACompleteToolWhoseUpgradesPayOff) {
  const ShippedTool& t = GetParam();
  TemplateRef tpl = Asset(t.path);
  ASSERT_TRUE(tpl.tpl);
  // Reads the values from the template without building an object.
  auto common = ReadTemplateComponent<CBulletCommon>(tpl);
  ASSERT_TRUE(common);
  EXPECT_EQ(common->_toolIndex, t.index);
  // A tool must still be there when its turn-end time comes, so its lifetime has to be the longer
  // of the two.
  EXPECT_GT(common->_destroyTime, common->_turnEndReadyTime);
  ASSERT_TRUE(common->_trajectoryPrefab.tpl) << "a preview dot";
  if (t.levelled) {
    auto damage = ReadTemplateComponent<CBulletLevelDamage>(tpl);
    auto power = ReadTemplateComponent<CBulletLevelThrowPower>(tpl);
    ASSERT_TRUE(damage && power);
    ExpectRising(damage->_damages, "_damages");
    ExpectRising(power->_throwPowers, "_throwPowers");
    EXPECT_TRUE(common->_throwPowerLevel);
  }

  GameObject* tool = Throw(tpl, {0, 30}, {0, 0});
  ASSERT_TRUE(tool);
  EXPECT_EQ(tool->tag, "Bullet");
  if (t.levelled) {
    EXPECT_FLOAT_EQ(RB(tool)->mass(), 1.0f) << "thrown tools weigh 1, so the preview's arc is the flight";
  }
  EXPECT_FLOAT_EQ(RB(tool)->gravityScale(), common->_gravity ? 1 : 0) << "the preview bends as the flight does";
  Frames(1);
  EXPECT_EQ(gm->savedBullet.get(), tool) << "a main tool becomes the current tool";

  GameObject* dot = Instantiate(common->_trajectoryPrefab, {0, 0});
  ASSERT_TRUE(dot);
  std::vector<Collider2D*> colliders;
  // The `true` takes in inactive children, so a collider on a switched-off part is found as well.
  dot->GetComponentsInChildren(colliders, true);
  EXPECT_TRUE(colliders.empty()) << "preview dots touch nothing";
}

// Cuts the path to its last part, so "templates/Tool/Stone" becomes "Stone"; GoogleTest does not
// accept slashes in a parameter's name.
std::string ToolName(const ::testing::TestParamInfo<ShippedTool>& info) {
  std::string s = info.param.path;
  return s.substr(s.rfind('/') + 1);
}
// The two lists need different prefixes, because GoogleTest tells suites made from the same test
// by them.
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedToolTest, ::testing::ValuesIn(kTools), ToolName);
INSTANTIATE_TEST_SUITE_P(ShippedMore, ShippedToolTest, ::testing::ValuesIn(kMoreTools), ToolName);

// The closest a level-1 stone thrown along `dir` from the origin comes to `target`.
class StoneReachTest : public ToolTest {
 protected:
  // Throws a stone and returns the smallest distance found after any of 110 steps of 0.02 s.
  // Positions between steps are not looked at, so the true pass may be slightly closer.
  float ClosestApproach(const TemplateRef& stone, Vec2 dir, Vec2 target) {
    GameObject* s = Throw(stone, launch, dir);
    float best = 1e9f;
    for (int step = 0; step < 110; ++step) {  // 2.2 s of flight
      engine->Tick(0.02f);
      best = std::min(best, Vec2::Distance(s->transform().position(), launch + target));
    }
    // Destroyed at once, so it is not in the way of the next throw from the same point.
    engine->DestroyImmediate(s);
    return best;
  }
  Vec2 launch{0, 20};  // nothing to hit up here
};

// Searches aims by brute force instead of solving for the arc, so it holds whatever the throw
// power and gravity are. A target counts as reached if some aim passes within 0.3 units.
TEST_F(StoneReachTest, LevelOneStoneReachesStructuresThreeToSixUnitsAwayOnAnArc) {
  TemplateRef stone = Asset("templates/Tool/Stone");
  // Structures above and beside the thrower, at the distances stages use.
  for (float distance : {3.0f, 6.0f}) {
    for (float bearing : {15.0f, 45.0f, 75.0f, 90.0f}) {
      Vec2 target{distance * std::cos(bearing * kDeg2Rad), distance * std::sin(bearing * kDeg2Rad)};
      float best = 1e9f, bestAim = 0;
      // The aim: the finger's x on the circle of radius 4.5 above the origin.
      for (float x = 0; x <= 4.5f; x += 0.1f) {
        // x = 0 aims straight up and x = 4.5 straight to the right. Repeated adding of 0.1 can
        // carry x a hair past 4.5, and the max keeps the root from being taken of a negative
        // number.
        Vec2 dir = Vec2{x, std::sqrt(std::max(0.0f, 4.5f * 4.5f - x * x))}.Normalized();
        float d = ClosestApproach(stone, dir, target);
        if (d < best) best = d, bestAim = x;
      }
      EXPECT_LT(best, 0.3f) << "target " << distance << " units away at " << bearing << " degrees (best aim x "
                            << bestAim << ")";
    }
  }
}

}  // namespace
}  // namespace grumo::tools_test
