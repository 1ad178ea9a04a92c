/*
 * Follows a dropped item from its pop upwards to its arrival at the collector, and checks the
 * collector by itself. The item first rises under gravity, then flies straight without it, and
 * _itemGravity marks the switch. Its scale depends on the height risen and afterwards on the
 * distance left. The tests step single frames to catch the switch.
 */
#include <cmath>

#include "WorldScene.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/world/CItemCollect.h"
#include "game/world/CItemGravity.h"

namespace grumo::world_test {
namespace {

class DropFlightTest : public WorldTest {
 protected:
  // The template is static, so it is created once and shared by the items of all tests.
  GameObject* Item(Vec2 at) {
    static TemplateRef t = test::InlineTemplate("Item", R"({"name": "Item", "tag": "Item", "components": [
        {"type": "Rigidbody2D", "mass": 1}, {"type": "CircleCollider2D", "radius": 0.2, "isTrigger": true},
        {"type": "CMtrlIndex", "_mtrlIndex": 4}, {"type": "CItemGravity"}]})");
    return Instantiate(t, at);
  }
};

TEST_F(DropFlightTest, PopsUpGrowingThenFliesStraightToTheCollectorShrinking) {
  GameObject* collector = Collector({-2, 4});
  GameObject* item = Item({1, -1});
  auto* flight = item->GetComponent<CItemGravity>();
  auto* body = item->GetComponent<Rigidbody2D>();
  Frames(1);
  // This is the spawn height; the item may already have moved in the frame before.
  float startY = -1;
  float topY = startY;
  int frames = 0;
  // Single steps leave the loop in the frame of the switch, so the values below are those the
  // flight starts with. The cap of 120 frames keeps an endless rise from hanging the test.
  while (!flight->_itemGravity && frames < 120) {
    topY = std::max(topY, item->transform().position().y);
    Frames(1);
    ++frames;
  }
  ASSERT_TRUE(flight->_itemGravity) << "the rise ends under its own gravity";
  float risen = topY - startY;
  // A launch at 7 under gravity 9.81 rises 49 / 19.62, about 2.5 units, which gives a top scale
  // near 0.5 + 0.3 * 2.5 = 1.25.
  EXPECT_NEAR(risen, 7.0f * 7.0f / (2 * 9.81f), 0.2f);
  EXPECT_NEAR(flight->maxScale, 0.5f + 0.3f * risen, 0.05f) << "top scale: 0.5 plus 0.3 per unit risen";
  Vec2 offset = collector->transform().position() - item->transform().position();
  EXPECT_NEAR(body->velocity().x, offset.x, 0.05f) << "would reach a still collector in one second";
  EXPECT_NEAR(body->velocity().y, offset.y, 0.05f);
  EXPECT_EQ(body->gravityScale(), 0);
  EXPECT_NEAR(flight->maxItemMoveLength, offset.Length(), 0.05f);

  // Half-way the scale is about half the top scale, and it keeps its heading.
  Frames(30);
  // The ratio is the share of the way still to go, so the scale falls towards 0 on arrival.
  float ratio = flight->currentItemMoveLength / flight->maxItemMoveLength;
  EXPECT_NEAR(ratio, 0.5f, 0.05f);
  EXPECT_NEAR(item->transform().localScale().x, flight->maxScale * ratio, 1e-3f);
  Frames(40);
  EXPECT_EQ(engine->Find("Item"), nullptr) << "the collector swallows it";
}

// With start and target at one point, distance left over total distance is 0 / 0, which is NaN in
// floating point and must not reach the scale.
TEST_F(DropFlightTest, FlightOfZeroLengthNeverGivesAnInvalidScale) {
  GameObject* collector = engine->CreateObject("DropItemCollector");
  collector->tag = "DropItemCollector";  // no trigger area: only the flight can end it
  GameObject* item = Item({0.5f, 0.5f});
  Frames(1);
  auto* body = item->GetComponent<Rigidbody2D>();
  // The rise ends exactly where the collector stands.
  body->SetGravityScale(0);
  // Without speed or gravity the rise is over, and placing the item on the collector makes the
  // length exactly 0.
  body->SetVelocity({0, 0});
  item->transform().SetPosition(collector->transform().position());
  Ref<CItemGravity> flight = item->GetComponent<CItemGravity>();
  Frames(1);
  ASSERT_TRUE(flight.get());
  EXPECT_TRUE(flight->_itemGravity);
  EXPECT_EQ(flight->maxItemMoveLength, 0);
  flight->Update(1.0f / 60);  // the next frame's flight step, looked at from inside
  EXPECT_FALSE(std::isnan(flight->decScale));
  EXPECT_FALSE(std::isnan(item->transform().localScale().x));
  Frames(1);
  EXPECT_FALSE(flight.get()) << "it has arrived";
}

TEST_F(DropFlightTest, CollectorSwallowsItemsOnlyAndCountsNothing) {
  GameObject* collector = Collector({0, 0});
  auto* collect = collector->GetComponent<CItemCollect>();
  Frames(1);
  GameObject* item = Other("Item", {0, 0});
  GameObject* stone = Other("Bullet", {0, 0});
  GameObject* grumo = Other("Grumo", {0, 0});
  // The handler is called directly, so the result does not depend on when the physics reports the
  // overlaps.
  collect->OnTriggerEnter2D(*item->GetComponent<Collider2D>());
  collect->OnTriggerEnter2D(*stone->GetComponent<Collider2D>());
  collect->OnTriggerEnter2D(*grumo->GetComponent<Collider2D>());
  // Handles are taken before the frame because the raw pointer of a removed object can no longer
  // be asked.
  Handle<GameObject> items(item), stones(stone), grumos(grumo);
  Frames(1);
  EXPECT_FALSE(items.get());
  EXPECT_TRUE(stones.get());
  EXPECT_TRUE(grumos.get());
  EXPECT_TRUE(collect->_pickupMtrls.empty());
}

}  // namespace
}  // namespace grumo::world_test
