#include <gtest/gtest.h>

#include "engine/render/Letterbox.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace eng {
namespace {

using test::RectPlacement;

struct LayoutCase {
  const char* what;
  RectPlacement layout;
  RectF screen;  // expected screen bounds (origin top-left)
};

class RectLayout : public test::UiFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RectLayout, PlacesTheRectOnScreen) {
  const LayoutCase& c = GetParam();
  GameObject* go = Rect("R", c.layout);
  ui().Layout();
  RectF b = go->GetComponent<RectTransform>()->ScreenBounds();
  EXPECT_NEAR(b.x, c.screen.x, 1e-3) << c.what;
  EXPECT_NEAR(b.y, c.screen.y, 1e-3) << c.what;
  EXPECT_NEAR(b.w, c.screen.w, 1e-3) << c.what;
  EXPECT_NEAR(b.h, c.screen.h, 1e-3) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, RectLayout,
    ::testing::Values(
        LayoutCase{"centred", {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {0, 0}}, {310, 615, 100, 50}},
        LayoutCase{"top-left corner", {{0, 1}, {0, 1}, {0, 1}, {200, 100}, {10, -20}}, {10, 20, 200, 100}},
        LayoutCase{"stretched with margins", {{0, 0}, {1, 1}, {.5f, .5f}, {-40, -40}, {0, 0}}, {20, 20, 680, 1240}},
        LayoutCase{"bottom strip", {{0, 0}, {1, 0}, {.5f, 0}, {0, 460}, {0, 0}}, {0, 820, 720, 460}},
        LayoutCase{"right edge", {{1, .5f}, {1, .5f}, {1, .5f}, {100, 100}, {-10, 30}}, {610, 560, 100, 100}}));

class RectTransformTest : public test::UiFixture {};

TEST_F(RectTransformTest, ChildAnchoredToTheTopFollowsWhenTheParentGrows) {
  GameObject* list = Rect("List", {{.5f, 1}, {.5f, 1}, {.5f, 1}, {440, 480}, {0, -100}});
  GameObject* row = Rect("Row", {{.5f, 1}, {.5f, 1}, {.5f, 1}, {400, 200}, {0, -15}}, list);
  auto* lrt = list->GetComponent<RectTransform>();
  auto* rrt = row->GetComponent<RectTransform>();
  ui().Layout();
  EXPECT_NEAR(rrt->ScreenBounds().y, 115, 1e-3);
  lrt->SetSize({440, 1500});  // content grows downward from its top pivot
  ui().Layout();
  EXPECT_NEAR(rrt->ScreenBounds().y, 115, 1e-3);
  EXPECT_EQ(rrt->anchoredPosition(), (Vec2{0, -15}));
  EXPECT_EQ(lrt->size(), (Vec2{440, 1500}));
}

TEST_F(RectTransformTest, WritingTheTransformDirectlyMovesTheRect) {
  // A scroll offset is written as a local position; the rect and anchored position follow.
  GameObject* content = Rect("Content", {{.5f, 1}, {.5f, 1}, {.5f, 1}, {440, 1000}, {0, 0}});
  auto* rt = content->GetComponent<RectTransform>();
  content->transform().SetLocalPosition({0, 640 + 230});  // canvas top is +640 from its centre
  EXPECT_EQ(rt->anchoredPosition(), (Vec2{0, 230}));
  ui().Layout();
  EXPECT_EQ(content->transform().localPosition(), (Vec2{0, 870}));
  EXPECT_NEAR(rt->ScreenBounds().y, -230, 1e-3);
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlacement) {
  // A flying icon: built as a root, placed, then put under the UI keeping where it is.
  GameObject* holder = Rect("Holder", {{0, 0}, {0, 0}, {.5f, .5f}, {10, 10}, {100, 200}});
  GameObject* icon = e.CreateObject("Icon");
  icon->AddComponent<RectTransform>()->SetSizeDelta({50, 50});
  icon->transform().SetPosition({400, 900});
  icon->transform().SetParent(&holder->transform(), true);
  ui().Layout();
  EXPECT_EQ(icon->transform().position(), (Vec2{400, 900}));
  EXPECT_NEAR(icon->GetComponent<RectTransform>()->ScreenCenter().y, 1280 - 900, 1e-3);
}

TEST_F(RectTransformTest, HitsFollowRotationAndScale) {
  GameObject* bar = Box("Bar", {360, 640}, {200, 40});
  auto* rt = bar->GetComponent<RectTransform>();
  EXPECT_TRUE(rt->ContainsScreenPoint({440, 640}));
  bar->transform().SetLocalRotation(90);  // now standing up
  EXPECT_FALSE(rt->ContainsScreenPoint({440, 640}));
  EXPECT_TRUE(rt->ContainsScreenPoint({360, 560}));
  bar->transform().SetLocalScale({0, 0});  // a closed window takes no presses
  EXPECT_FALSE(rt->ContainsScreenPoint({360, 640}));
  EXPECT_EQ(ui().Raycast({360, 640}), nullptr);
}

TEST_F(RectTransformTest, LetterboxedWindowPointsHitTheSameRects) {
  GameObject* corner = Box("Corner", {40, 1240}, {80, 80});  // top-left of the screen
  Letterbox lb = Letterbox::Fit(1920, 1080);                 // side bars 656 px wide
  Vec2 inside = lb.ToReference({lb.offsetX + 20 * lb.scale, 20 * lb.scale});
  Vec2 inBar = lb.ToReference({lb.offsetX - 10, 20});
  EXPECT_EQ(ui().Raycast(inside), corner);
  EXPECT_EQ(ui().Raycast(inBar), nullptr);
  // The window path: a press in window pixels reaches the rect through the letterbox.
  corner->AddComponent<test::PointerRecorder>();
  ui().OnPointer(InputSink::Phase::Down, 0, inside);
  ui().OnPointer(InputSink::Phase::Up, 0, inside);
  EXPECT_EQ(corner->GetComponent<test::PointerRecorder>()->ups, 1);
}

}  // namespace
}  // namespace eng
