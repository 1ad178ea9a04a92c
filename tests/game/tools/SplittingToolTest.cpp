#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "ToolScene.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentError.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/SaveKeys.h"
#include "game/tools/CBulletHoneycomb.h"
#include "game/tools/CBulletHoneycombBee.h"
#include "game/tools/CBulletMain.h"
#include "game/tools/CBulletRock.h"
#include "game/tools/CGroundSubDestroy.h"
#include "game/tools/CRoofSubDestroy.h"

namespace grumo::tools_test {
namespace {

using nlohmann::json;

constexpr const char* kMainGone = "메인불렛이 없어졌따!";

Collision2D Touching(GameObject* self, GameObject* other) {
  Collision2D c;
  c.gameObject = other;
  c.collider = other ? other->GetComponent<Collider2D>() : nullptr;
  c.otherCollider = self->GetComponent<Collider2D>();
  c.otherRigidbody = self->GetComponent<Rigidbody2D>();
  return c;
}

class SplittingToolTest : public ToolTest {
 protected:
  // A tool hanging still at `at`, at level `level`, built as a throw builds it.
  GameObject* Hang(const char* path, int toolIndex, int level, Vec2 at = {0, 5}) {
    PlayerPrefs::SetInt(ItemKey("gdToolLevel", toolIndex), level);
    GameObject* tool = Throw(Asset(path), at, {0, 0});
    RB(tool)->SetGravityScale(0);
    Frames(1);
    return tool;
  }
  std::vector<GameObject*> Listed() const {
    std::vector<GameObject*> out;
    for (auto& h : gm->subBullets)
      if (GameObject* g = h.get()) out.push_back(g);
    return out;
  }
  static bool Shown(GameObject* tool, const char* child) {
    return tool->transform().Find(child)->gameObject()->activeSelf();
  }
};

TEST_F(SplittingToolTest, RockCracksOnItsFirstHitsAndSplitsOnTheLastIntoSmallRocksOfItsOwnDamage) {
  GameObject* rock = Hang("templates/Tool/Rock", 8, 3);  // level 3: four small rocks of 8
  GameObject* wall = Body("Wall", "Wall", {10, 5});
  auto* r = rock->GetComponent<CBulletRock>();
  ASSERT_EQ(r->maxHitCount, 3);
  ASSERT_EQ(r->subBulletCount, 4);
  ASSERT_EQ(Common(rock)->_damage, 8);
  EXPECT_TRUE(Shown(rock, "Image_1"));
  EXPECT_FALSE(Shown(rock, "Image_2"));

  r->OnCollisionEnter2D(Touching(rock, wall));
  EXPECT_FALSE(Shown(rock, "Image_1"));
  EXPECT_TRUE(Shown(rock, "Image_2")) << "the second crack after the first hit";
  r->OnCollisionEnter2D(Touching(rock, wall));
  EXPECT_FALSE(Shown(rock, "Image_2"));
  EXPECT_TRUE(Shown(rock, "Image_3"));
  EXPECT_TRUE(Listed().empty()) << "no split before the third hit";

  r->OnCollisionEnter2D(Touching(rock, wall));
  std::vector<GameObject*> pieces = Listed();
  ASSERT_EQ(pieces.size(), 4u);
  for (size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_EQ(pieces[i]->name, "SubRock_" + std::to_string(i + 1)) << "_subRocks[" << i << "]";
    EXPECT_EQ(pieces[i]->tag, "Bullet");
    EXPECT_TRUE(Common(pieces[i])->_subBullet);
    EXPECT_EQ(Common(pieces[i])->_damage, 8) << "the rock's own damage";
  }
  EXPECT_FALSE(Shown(rock, "Image_3")) << "the rock hides";
  EXPECT_FALSE(rock->GetComponent<Collider2D>()->enabled());
  EXPECT_TRUE(RB(rock)->freezePositionX() && RB(rock)->freezePositionY());
  EXPECT_EQ(rock->GetComponent<CBulletMain>()->subBulletCount, 4);

  r->OnCollisionEnter2D(Touching(rock, wall));  // queued in the split's frame
  EXPECT_EQ(Listed().size(), 4u) << "a rock splits once";
  Frames(2);
  EXPECT_GT(RB(pieces[0])->velocity().y, 0) << "the pieces are flung upward";
}

TEST_F(SplittingToolTest, EachSmallRockGoneCountsTheRockDownAndTheLastEndsTheTurn) {
  GameObject* rock = Hang("templates/Tool/Rock", 8, 1);  // three small rocks
  Handle<GameObject> rockHandle(rock);
  GameObject* wall = Body("Wall", "Wall", {10, 5});
  GameObject* ground = Floor(-20);
  GameObject* roof = Floor(30, "Roof");
  auto* r = rock->GetComponent<CBulletRock>();
  for (int i = 0; i < 3; ++i) r->OnCollisionEnter2D(Touching(rock, wall));
  std::vector<GameObject*> pieces = Listed();
  ASSERT_EQ(pieces.size(), 3u);
  auto* count = rock->GetComponent<CBulletMain>();

  // A wall leaves a small rock alone; the ground and the roof remove it.
  pieces[0]->GetComponent<CGroundSubDestroy>()->OnCollisionEnter2D(Touching(pieces[0], wall));
  pieces[0]->GetComponent<CRoofSubDestroy>()->OnCollisionEnter2D(Touching(pieces[0], ground));
  EXPECT_EQ(count->subBulletCount, 3);
  pieces[0]->GetComponent<CGroundSubDestroy>()->OnCollisionEnter2D(Touching(pieces[0], ground));
  pieces[0]->GetComponent<CGroundSubDestroy>()->OnCollisionEnter2D(Touching(pieces[0], ground));
  EXPECT_EQ(count->subBulletCount, 2) << "once per small rock";
  pieces[1]->GetComponent<CRoofSubDestroy>()->OnCollisionEnter2D(Touching(pieces[1], roof));
  EXPECT_EQ(count->subBulletCount, 1);
  EXPECT_FALSE(gm->chickMoveOn);
  Frames(1);
  EXPECT_TRUE(rockHandle.get()) << "the rock waits for its last piece";
  // The last one goes by its own timer (4 s).
  RB(pieces[2])->SetGravityScale(0);
  Seconds(4.1f);
  EXPECT_FALSE(rockHandle.get());
  EXPECT_TRUE(gm->chickMoveOn) << "the last small rock ended the turn";
  EXPECT_EQ(CountLog(kMainGone), 0);
}

TEST_F(SplittingToolTest, SmallRockThatOutlivesItsRockLogsAndTouchesNoOtherTool) {
  GameObject* rock = Hang("templates/Tool/Rock", 8, 1);
  GameObject* wall = Body("Wall", "Wall", {10, 5});
  auto* r = rock->GetComponent<CBulletRock>();
  for (int i = 0; i < 3; ++i) r->OnCollisionEnter2D(Touching(rock, wall));
  std::vector<Handle<GameObject>> pieces;
  for (GameObject* p : Listed()) pieces.emplace_back(p);
  Common(rock)->DestroyBullet();  // its own timer, say
  Frames(1);
  // The next throw's tool is in play now.
  GameObject* next = Throw(Tool(""), {5, 20}, {0, 0});
  RB(next)->SetGravityScale(0);
  Frames(1);
  ASSERT_EQ(gm->savedBullet.get(), next);
  Common(pieces[0].get())->DestroySubBullet();
  EXPECT_EQ(CountLog(kMainGone), 1);
  EXPECT_FALSE(Common(next)->removed()) << "another tool is not counted down";
}

TEST_F(SplittingToolTest, TurnEndButtonRemovesTheListedPiecesAndTheRockGoesWithTheLast) {
  GameObject* rock = Hang("templates/Tool/Rock", 8, 1);
  Handle<GameObject> rockHandle(rock);
  GameObject* wall = Body("Wall", "Wall", {10, 5});
  auto* r = rock->GetComponent<CBulletRock>();
  for (int i = 0; i < 3; ++i) r->OnCollisionEnter2D(Touching(rock, wall));
  std::vector<Handle<GameObject>> pieces;
  for (GameObject* p : Listed()) pieces.emplace_back(p);
  gm->TurnEnd();
  EXPECT_TRUE(gm->subBullets.empty());
  EXPECT_TRUE(gm->chickMoveOn) << "the third removal ended the turn";
  Frames(1);
  for (auto& p : pieces) EXPECT_FALSE(p.get());
  EXPECT_FALSE(rockHandle.get());

  // Before a split nothing is listed: the button removes the rock at once.
  GameObject* second = Hang("templates/Tool/Rock", 8, 1);
  Handle<GameObject> h(second);
  gm->chickMoveOn = false;
  gm->TurnEnd();
  EXPECT_TRUE(gm->chickMoveOn);
  Frames(1);
  EXPECT_FALSE(h.get());
}

TEST_F(SplittingToolTest, HoneycombReleasesEveryBeeAtItsFirstContactAndParksOutOfPlay) {
  GameObject* comb = Hang("templates/Tool/Honeycomb", 15, 10, {2, 3});  // level 10: ten bees of 7
  GameObject* wall = Body("Wall", "Wall", {3, 3});
  auto* h = comb->GetComponent<CBulletHoneycomb>();
  ASSERT_EQ(h->subBulletCount, 10);
  h->OnCollisionEnter2D(Touching(comb, wall));
  std::vector<GameObject*> bees = Listed();
  ASSERT_EQ(bees.size(), 10u);
  for (size_t i = 0; i < bees.size(); ++i) {
    EXPECT_EQ(bees[i]->name, "Bee_" + std::to_string(i + 1));
    EXPECT_EQ(bees[i]->transform().position(), Vec2(2, 3)) << "built where the comb burst";
    EXPECT_EQ(bees[i]->transform().rotation(), 0);
    EXPECT_EQ(Common(bees[i])->_damage, 7) << "the comb's own damage";
  }
  EXPECT_EQ(comb->transform().position(), Vec2(0, 20));
  EXPECT_FALSE(comb->GetComponent<Collider2D>()->enabled());
  EXPECT_FALSE(Shown(comb, "Image"));
  h->OnCollisionEnter2D(Touching(comb, wall));
  EXPECT_EQ(Listed().size(), 10u) << "only the first contact releases bees";
  Frames(30);
  EXPECT_EQ(comb->transform().position(), Vec2(0, 20)) << "frozen where it parked";

  // A bee faces where it flies.
  GameObject* bee = bees[0];
  auto* sprite = bee->GetComponentInChildren<SpriteRenderer>();
  RB(bee)->SetVelocity({2, 0});
  Frames(2);
  EXPECT_TRUE(sprite->flipX());
  RB(bee)->SetVelocity({-2, 0});
  Frames(2);
  EXPECT_FALSE(sprite->flipX());
}

// A copy of a shipped tool, changed, loaded as a designer's file would be.
std::string LoadChanged(const std::string& tool, const std::function<void(json&)>& change) {
  std::ifstream in(Assets::Path("templates/Tool/" + tool + ".json"));
  json j = json::parse(in);
  change(j);
  auto file = std::filesystem::temp_directory_path() / ("grumo-" + tool + "-" + std::to_string(::getpid()) + ".json");
  std::ofstream(file) << j.dump();
  std::string error;
  try {
    Template::LoadFileOrThrow(file.string());
  } catch (const ContentError& e) {
    error = e.what();
  }
  std::filesystem::remove(file);
  return error;
}

json& ComponentOf(json& tool, const std::string& type) {
  for (json& c : tool["components"])
    if (c["type"] == type) return c;
  throw std::runtime_error("no " + type);
}

struct BadTool {
  const char* name;
  const char* tool;
  std::function<void(json&)> change;
  const char* problem;
};

class BadSplittingTool : public test::GameTest, public ::testing::WithParamInterface<BadTool> {};

TEST_P(BadSplittingTool, IsAContentErrorAtLoad) {
  const BadTool& c = GetParam();
  EXPECT_EQ(LoadChanged(c.tool, [](json&) {}), "") << "the shipped tool loads";
  std::string error = LoadChanged(c.tool, c.change);
  EXPECT_NE(error.find(c.problem), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadSplittingTool,
    ::testing::Values(BadTool{"RockFewerPiecesThanItsLargestCount", "Rock",
                              [](json& j) {
                                json& rocks = ComponentOf(j, "CBulletRock")["_subRocks"];
                                rocks.erase(rocks.begin() + 3, rocks.end());
                              },
                              "_subRocks holds 3 templates but a level of _subBulletCounts asks for 8"},
                      BadTool{"HoneycombFewerBeesThanItsLargestCount", "Honeycomb",
                              [](json& j) { ComponentOf(j, "CBulletLevelSubBullet")["_subBulletCounts"][9] = 11; },
                              "_bees holds 10 templates but a level of _subBulletCounts asks for 11"},
                      BadTool{"RockWithFewerCracksThanHits", "Rock",
                              [](json& j) { ComponentOf(j, "CBulletRock")["maxHitCount"] = 4; },
                              "3 pictures; 4 hits need 4"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace grumo::tools_test
