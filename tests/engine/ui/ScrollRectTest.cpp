#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace eng {
namespace {

// A 440 x 600 list in the middle of the screen with 1500 px of rows.
class ScrollRectTest : public test::UiFixture {
 protected:
  ScrollRectTest() {
    view = Box("List", {360, 640}, {440, 600});
    scroll = view->AddComponent<ScrollRect>();
    content = Rect("Content", {{.5f, 1}, {.5f, 1}, {.5f, 1}, {440, 1500}, {0, 0}}, view)->GetComponent<RectTransform>();
    scroll->SetContent(content);
    for (int i = 0; i < 6; ++i) {
      GameObject* row = Rect("Row" + std::to_string(i),
                             {{.5f, 1}, {.5f, 1}, {.5f, 1}, {400, 200}, {0, -15.0f - 230 * i}}, content->gameObject());
      row->AddComponent<Image>();
      rows.push_back(row->AddComponent<Button>());
      rows.back()->AddClickListener([this, i] { clicked = i; });
    }
    Frame();  // starts the list (it clips its viewport from then on)
  }
  float Offset() const { return content->anchoredPosition().y; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // A finger moving by dy screen pixels over `frames` frames, then lifted.
  void Swipe(Vec2 from, float dy, int frames) {
    ui().Press(from);
    for (int i = 1; i <= frames; ++i) {
      ui().Drag({from.x, from.y + dy * i / frames});
      Frame();
    }
    ui().Release();
  }

  GameObject* view;
  ScrollRect* scroll;
  RectTransform* content;
  std::vector<Button*> rows;
  int clicked = -1;
};

TEST_F(ScrollRectTest, DragMovesTheContentWithTheFinger) {
  ui().Press({360, 800});
  ui().Drag({360, 700});
  ui().Drag({360, 500});
  EXPECT_TRUE(scroll->dragging());
  EXPECT_NEAR(Offset(), 300, 1e-3);  // finger up 300 px: rows move up 300 px
  ui().Release();
  EXPECT_FALSE(scroll->dragging());
}

TEST_F(ScrollRectTest, AFlickKeepsScrollingThenStops) {
  Swipe({360, 900}, -240, 4);  // fast: 60 px a frame
  float atRelease = Offset();
  EXPECT_GT(scroll->velocity().y, 1000);
  Frames(10);
  float later = Offset();
  EXPECT_GT(later, atRelease + 100);  // inertia carried it on
  Frames(600);
  EXPECT_EQ(scroll->velocity(), (Vec2{0, 0}));
  EXPECT_LE(Offset(), 900.01f);  // never past the last row: 1500 - 600
  EXPECT_EQ(scroll->OutOfBounds(), (Vec2{0, 0}));
}

TEST_F(ScrollRectTest, DraggedPastTheTopItSpringsBack) {
  Swipe({360, 400}, 300, 10);  // pulling down at the top
  EXPECT_LT(Offset(), 0);
  EXPECT_GT(Offset(), -300);  // resisted, not followed one to one
  Frames(120);
  EXPECT_NEAR(Offset(), 0, 0.5);
}

TEST_F(ScrollRectTest, CodePlacesTheContentAndTheListKeepsIt) {
  content->transform()->SetLocalPosition({0, 300 + 460});  // offset 460 from the top anchor
  Frames(30);
  EXPECT_NEAR(Offset(), 460, 1e-3);
  content->SetSize({440, 480});  // shorter than the view: it settles back to the top
  Frames(120);
  EXPECT_NEAR(Offset(), 0, 0.5);
}

TEST_F(ScrollRectTest, ARowPressedThenDraggedScrollsInsteadOfClicking) {
  ui().Press({360, 400});  // on row 0
  EXPECT_TRUE(rows[0]->pressed());
  ui().Drag({360, 380});
  ui().Drag({360, 300});
  EXPECT_FALSE(rows[0]->pressed());  // it let go when the scroll took over
  ui().Release();
  EXPECT_EQ(clicked, -1);
  Frames(200);
  // A still tap on a row does click it.
  Tap({360, 640});
  EXPECT_GE(clicked, 0);
}

TEST_F(ScrollRectTest, RowsScrolledOutOfTheViewCannotBePressed) {
  // Row 3 lies at 705..905 px below the list's top, which is below the view.
  EXPECT_EQ(ui().Raycast({360, 340 + 800}), nullptr);
  content->SetAnchoredPosition({0, 690});
  EXPECT_EQ(ui().Raycast({360, 340 + 110})->name, "Row3");
}

}  // namespace
}  // namespace eng
