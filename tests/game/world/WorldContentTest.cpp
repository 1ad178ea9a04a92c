/*
 * Builds the shipped world templates and Chapter1 stages in a live engine and inspects the
 * resulting objects, not the JSON. CheckTree goes through a built object and its children, holds
 * the tags it knows to the components they stand for, and notes each Grumo's drops in a shared
 * set. The template test fills that set during its walk and counts it at the end, so the walk has
 * to come first. Each tree is destroyed before the next one is built, which keeps the engine-wide
 * searches to one stage at a time.
 */
#include <filesystem>
#include <set>

#include "WorldScene.h"
#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/world/CDestroyObject.h"
#include "game/world/CDestroyTrigger.h"
#include "game/world/CDropObject.h"
#include "game/world/CGrumoDie.h"
#include "game/world/CGrumoScale.h"
#include "game/world/CItemCollect.h"
#include "game/world/CItemDrop.h"
#include "game/world/CItemGravity.h"
#include "game/world/CMDestroyObject.h"
#include "game/world/CMtrlIndex.h"
#include "game/world/CObjectDie.h"

namespace grumo::world_test {
namespace {

namespace fs = std::filesystem;

// Asset paths ("templates/World/Crate") of every JSON file under a folder of the assets.
std::vector<std::string> AssetsUnder(const std::string& folder) {
  // Sorted because directory iteration has no fixed order; failures then come up in the same
  // sequence on every machine.
  std::vector<std::string> out;
  fs::path root = Assets::Root();
  for (auto& e : fs::recursive_directory_iterator(root / folder))
    if (e.path().extension() == ".json") out.push_back(fs::relative(e.path(), root).replace_extension().string());
  std::sort(out.begin(), out.end());
  return out;
}

// gtest makes a new fixture for each test, so drops starts empty every time and only holds what
// CheckTree met in the current test.
class WorldContentTest : public WorldTest {
 protected:
  // Checks what the rules of the stage world ask of every object in a tree.
  void CheckTree(GameObject* o, const std::string& file) {
    SCOPED_TRACE(file + ": " + o->Path());
    const std::string& tag = o->tag;
    if (tag == "Grumo") {
      EXPECT_TRUE(o->GetComponent<CGrumoHp>());
      EXPECT_TRUE(o->GetComponent<CGrumoDie>());
      EXPECT_TRUE(o->GetComponent<CGrumoScale>());
      auto* drop = o->GetComponent<CItemDrop>();
      // A failed ASSERT leaves this call only: the children of this object go unvisited, while the
      // loop that called CheckTree carries on.
      ASSERT_TRUE(drop);
      for (const TemplateRef& t : drop->_dropItems) {
        ASSERT_TRUE(t.tpl) << "every Grumo here drops something";
        drops.insert(t.path);
      }
      auto* hp = o->GetComponent<CGrumoHp>();
      EXPECT_TRUE(hp->_hpProgress.get()) << "a hit-point gauge";
      EXPECT_TRUE(hp->_animator.get()) << "a fright animation";
      EXPECT_GE(hp->_maxHp, 11) << "the first touch of the floor must not frighten it";
    }
    if (tag == "MovingObject") {
      EXPECT_TRUE(o->GetComponent<CObjectHp>());
      EXPECT_TRUE(o->GetComponent<CObjectDie>());
    }
    // Blasts and units reach these through the component the tag promises.
    const bool block = tag == "DestroyObject" || tag == "MDestroyObject";
    // Each line reads as "if tagged so, then it has the component": an object with another tag
    // passes at once. An MDestroyObject has to pass both this line and the next.
    EXPECT_TRUE(!block || o->GetComponent<CDestroyObject>());
    EXPECT_TRUE(tag != "MDestroyObject" || o->GetComponent<CMDestroyObject>());
    EXPECT_TRUE(tag != "DestroyTrigger" || o->GetComponent<CDestroyTrigger>());
    EXPECT_TRUE(tag != "DropObject" || o->GetComponent<CDropObject>());
    if (tag == "Grumo" || tag == "MovingObject") {
      auto* rb = o->GetComponent<Rigidbody2D>();
      ASSERT_TRUE(rb) << "units move with physics";
      EXPECT_GT(rb->mass(), 0.3f);
    }
    for (Transform* c : o->transform().children()) CheckTree(c->gameObject(), file);
  }
  // Distinct template paths of the drops, so two Grumo kinds that drop the same material add one
  // entry between them.
  std::set<std::string> drops;
};

TEST_F(WorldContentTest, EveryWorldTemplateBuildsAndKeepsTheRules) {
  Log::Drain();
  auto files = AssetsUnder("templates/World");
  ASSERT_FALSE(files.empty());
  for (const std::string& f : files) {
    auto tpl = Template::Load(f);
    ASSERT_TRUE(tpl) << f << ": " << (Log::History().empty() ? "" : Log::History().back());
    GameObject* o = Instantiate(tpl.get(), {0, 0});
    ASSERT_TRUE(o) << f;
    CheckTree(o, f);
    engine->DestroyImmediate(o);
  }
  // The objects built above are destroyed by now, so the stage controller's list is emptied to
  // carry no entry for them into the rest of the test.
  gm->currentEnemies.clear();
  // All 21 materials exist as drops, each an item with its own number that flies to the collector.
  for (int m = 1; m <= 21; ++m) {
    // For m = 7 this loads templates/World/Drop/Mtrl_7, whose CMtrlIndex must hold 7 as well: file
    // name and index have to be renumbered together.
    std::string path = "templates/World/Drop/Mtrl_" + std::to_string(m);
    auto tpl = Template::Load(path);
    ASSERT_TRUE(tpl) << path;
    GameObject* o = Instantiate(tpl.get(), {0, 0});
    EXPECT_EQ(o->tag, "Item");
    ASSERT_TRUE(o->GetComponent<CMtrlIndex>());
    EXPECT_EQ(o->GetComponent<CMtrlIndex>()->_mtrlIndex, m);
    EXPECT_TRUE(o->GetComponent<CItemGravity>());
    EXPECT_TRUE(o->GetComponent<Collider2D>()->isTrigger()) << "flies through the structures";
    engine->DestroyImmediate(o);
  }
  EXPECT_EQ(drops.size(), 21u) << "the Grumo kinds between them drop every material";
}

TEST_F(WorldContentTest, CollectorIsNamedAndTaggedForItsReaders) {
  auto tpl = Template::Load("templates/World/DropItemCollector");
  ASSERT_TRUE(tpl);
  GameObject* o = Instantiate(tpl.get(), {-2, 4});
  EXPECT_EQ(o->name, "DropItemCollector");
  EXPECT_EQ(o->tag, "DropItemCollector");
  ASSERT_TRUE(o->GetComponent<CItemCollect>());
  EXPECT_TRUE(o->GetComponent<Collider2D>()->isTrigger());
  // Both lookups must return this very object, so its name and its tag each have to lead to it.
  EXPECT_EQ(engine->Find("DropItemCollector"), o);
  EXPECT_EQ(engine->FindWithTag("DropItemCollector"), o);
}

TEST_F(WorldContentTest, EveryChapterOneStageHoldsGrumosThatDropWithinTheWindowSlots) {
  std::vector<std::string> stages;
  // Stage1 to Stage8 and RandomStage1 to RandomStage5, 13 in all; a stage added to the chapter is
  // not covered until these bounds grow.
  for (int i = 1; i <= 8; ++i) stages.push_back("Stage/Chapter1/Stage" + std::to_string(i));
  for (int i = 1; i <= 5; ++i) stages.push_back("Stage/Chapter1/RandomStage" + std::to_string(i));
  for (const std::string& s : stages) {
    SCOPED_TRACE(s);
    auto tpl = Resources::Load(s);
    ASSERT_TRUE(tpl) << (Log::History().empty() ? "" : Log::History().back());
    GameObject* root = Instantiate(tpl.get());
    CheckTree(root, s);
    // Searches the whole engine, not just root, so the count is right only because the stage
    // before was destroyed.
    auto grumos = engine->FindGameObjectsWithTag("Grumo");
    EXPECT_GE(grumos.size(), 1u);
    EXPECT_LE(grumos.size(), 5u) << "no more dropping Grumos than the end windows have slots";
    for (GameObject* g : grumos) {
      // No frame has run yet, so this is where the stage places the Grumo, not where physics lets
      // it settle. The bounds are exclusive: an x of exactly 2.8 fails.
      Vec2 p = g->transform().position();
      EXPECT_GT(p.x, -2.8f);
      EXPECT_LT(p.x, 2.8f);
      EXPECT_GT(p.y, -4.0f);
      EXPECT_LT(p.y, 4.0f) << "below the HUD";
    }
    engine->DestroyImmediate(root);
    gm->currentEnemies.clear();
  }
}

}  // namespace
}  // namespace grumo::world_test
