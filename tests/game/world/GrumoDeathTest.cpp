/*
 * Exercises what a Grumo's death sets off: its drawn drop goes into the collector's material list,
 * the Grumo leaves currentEnemies, and the stage clears once that list is empty. The first two
 * tests fix _dropItem by hand, kill through EtcDamage and read both lists before any frame runs.
 * The third repeats the draw made at creation from a known table. The last skips dying and writes
 * _pickupMtrls directly, then checks how the end window turns that list into icons.
 */
#include <map>

#include "WorldScene.h"
#include "engine/ui/Image.h"
#include "game/world/CEndWindow.h"
#include "game/world/CGrumoDie.h"
#include "game/world/CItemCollect.h"
#include "game/world/CItemDrop.h"

namespace grumo::world_test {
namespace {

class GrumoDeathTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    collector = Collector({-2, 4})->GetComponent<CItemCollect>();
    Frames(1);  // the collector starts with an empty list
  }
  // A drop template of one material.
  static TemplateRef Material(int m) {
    // The number goes into both the template name and _mtrlIndex. The index is what the tests
    // later find in _pickupMtrls, so Material(7) is expected there as 7.
    return test::InlineTemplate("Mtrl" + std::to_string(m), R"({"name": "Mtrl", "tag": "Item", "components": [
        {"type": "CMtrlIndex", "_mtrlIndex": )" + std::to_string(m) +
                                                                "}]}");
  }
  // A Grumo whose drawn drop is material m (nothing when m is 0).
  GameObject* GrumoDropping(const std::string& name, int m) {
    // The drop is written after creation and replaces whatever the creation draw left, so these
    // tests do not depend on chance.
    GameObject* g = Grumo(name, {0, 0}, 10, 10, "[null]");
    if (m > 0) g->GetComponent<CGrumoDie>()->_dropItem = Material(m);
    return g;
  }
  // One blow of 100 far exceeds the 10 hit points given by GrumoDropping. No frame runs between
  // blows, so with hits above 1 the later ones strike a Grumo that is already dead but not yet
  // removed.
  static void Kill(GameObject* g, int hits = 1) {
    for (int i = 0; i < hits; ++i) g->GetComponent<CGrumoHp>()->EtcDamage(100);
  }
  CItemCollect* collector = nullptr;
};

TEST_F(GrumoDeathTest, MaterialsAreCountedAtDeathInDeathOrderAndEmptyEntriesAddNothing) {
  GameObject* a = GrumoDropping("A", 7);
  GameObject* b = GrumoDropping("B", 0);
  GameObject* c = GrumoDropping("C", 3);
  GameObject* d = GrumoDropping("D", 7);
  Kill(c);
  Kill(b);
  Kill(d);
  // C gives 3, B gives nothing, D gives 7. A is still alive, so the stage must not be cleared yet.
  EXPECT_EQ(collector->_pickupMtrls, (std::vector<int>{3, 7})) << "counted at once, before anything arrives";
  EXPECT_FALSE(gm->stageCleared);
  Kill(a);
  EXPECT_EQ(collector->_pickupMtrls, (std::vector<int>{3, 7, 7})) << "the same material twice is two entries";
  EXPECT_TRUE(gm->stageCleared) << "the death that empties the list clears the stage at once";
  EXPECT_TRUE(gm->currentEnemies.empty());
}

TEST_F(GrumoDeathTest, TwoDeathsInOneFrameDropOnceAndLeaveOtherGrumosListed) {
  GameObject* a = GrumoDropping("A", 5);
  GameObject* b = GrumoDropping("B", 2);
  // The first blow already kills A. The other two must neither add a second 5 nor take B off the
  // enemy list.
  Kill(a, 3);  // three blows before the end of the frame
  EXPECT_EQ(collector->_pickupMtrls, (std::vector<int>{5}));
  ASSERT_EQ(gm->currentEnemies.size(), 1u);
  EXPECT_EQ(gm->currentEnemies[0].get(), b);
  EXPECT_FALSE(gm->stageCleared);
  Frames(1);
  EXPECT_EQ(engine->Find("A"), nullptr) << "gone after its frame";
  // Material templates carry the tag "Item", so this counts built drops; a death handled three
  // times would show up as more than one.
  int items = static_cast<int>(engine->FindGameObjectsWithTag("Item").size());
  EXPECT_EQ(items, 1) << "one material built";

  Kill(b, 2);
  EXPECT_EQ(collector->_pickupMtrls, (std::vector<int>{5, 2}));
  EXPECT_TRUE(gm->stageCleared);
}

TEST_F(GrumoDeathTest, DropIsDrawnOnceAtCreationWithEveryEntryPossible) {
  std::vector<TemplateRef> table = {Material(1), Material(2), TemplateRef{}};
  std::map<std::string, int> seen;
  // If the three entries are equally likely, 60 draws miss one of them with a chance below one in
  // a billion.
  for (int i = 0; i < 60; ++i) {
    GameObject* g = Grumo("G", {0, 0});
    g->GetComponent<CItemDrop>()->_dropItems = table;
    auto* die = g->GetComponent<CGrumoDie>();
    die->Awake();  // the creation draw, from the table set above (code-made templates are not on disk)
    seen[die->_dropItem.empty() ? "none" : die->_dropItem.path]++;
    engine->DestroyImmediate(g);
  }
  EXPECT_EQ(seen.size(), 3u) << "both materials and the empty entry are drawn";
  // These Grumos were destroyed without dying, so the enemy list is emptied by hand.
  gm->currentEnemies.clear();
}

TEST_F(GrumoDeathTest, EndWindowShowsOneIconPerMaterialAndKeepsTheRestAsContentLeftThem) {
  // The cases cover fewer materials than slots, none at all, and more than slots. With {1, 2, 3,
  // 4} and 3 slots, the fourth material has no icon and must do no harm.
  struct Case {
    std::vector<int> mtrls;
    int slots;
  } cases[] = {{{4, 9}, 3}, {{}, 2}, {{1, 2, 3, 4}, 3}};
  for (const Case& c : cases) {
    collector->_pickupMtrls = c.mtrls;
    GameObject* window = engine->CreateObject("ClearWindow");
    std::vector<GameObject*> icons;
    auto* end = window->AddComponent<CEndWindow>();
    for (int i = 0; i < c.slots; ++i) {
      GameObject* icon = engine->CreateObject("Icon" + std::to_string(i), window);
      // Each slot starts hidden with the silhouette sprite, so a slot that RewardShow leaves alone
      // can be told from one it filled.
      icon->SetActive(false);
      auto* image = icon->AddComponent<Image>();
      image->SetSprite("CookMtrl/Mtrl_Silhouette");
      // Both lists are filled in the same pass: index i must mean the same slot in _icons and
      // _rewardImages.
      end->_icons.emplace_back(icon);
      end->_rewardImages.emplace_back(image);
      icons.push_back(icon);
    }
    ASSERT_EQ(end->_itemCollect.get(), collector) << "found by name at creation";
    end->RewardShow();
    for (int i = 0; i < c.slots; ++i) {
      bool shown = i < static_cast<int>(c.mtrls.size());
      EXPECT_EQ(icons[i]->activeSelf(), shown) << "slot " << i;
      EXPECT_EQ(icons[i]->GetComponent<Image>()->sprite().path,
                shown ? "CookMtrl/Mtrl_" + std::to_string(c.mtrls[i]) : "CookMtrl/Mtrl_Silhouette");
    }
    engine->DestroyImmediate(window);
  }
}

}  // namespace
}  // namespace grumo::world_test
