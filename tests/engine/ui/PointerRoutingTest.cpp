/*
 * Checks which object a pointer press is handed to when boxes, canvases and a world object
 * overlap, and which object then gets the release. The fixture adds a ball that is found through
 * the world picker callback, and the tests feed in presses, drags and releases and read the
 * recorders' counters. Pointer calls take screen pixels from the top-left of a 720 x 1280 screen,
 * while Box takes canvas points from the bottom-left, so y must be flipped except at mid-height,
 * 640.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace eng {
namespace {

using test::PointerRecorder;

class PointerRouting : public test::UiFixture {
 protected:
  PointerRouting() {
    e.CreateObject("Main Camera")->AddComponent<Camera>();
    // A world object of radius 1 at the origin (screen centre, 128 px per unit).
    ball = e.CreateObject("Ball");
    ballRec = ball->AddComponent<PointerRecorder>();
    ui().SetWorldPicker([this](Vec2 w) -> GameObject* {
      // Counting the calls lets a test show that the picker was not consulted, which the ball's
      // own counters could not tell apart from a miss.
      ++picks;
      return w.Length() <= 1 ? ball : nullptr;
    });
  }
  GameObject* ball;
  PointerRecorder* ballRec;
  int picks = 0;
};

// The panel covers x 310 to 410, so the second tap at x 460 misses it, yet 100 px from the centre
// is still within the ball's 128 px radius.
TEST_F(PointerRouting, UiAboveTheWorldTakesThePressFirst) {
  GameObject* panel = Box("Panel", {360, 640}, {100, 100});  // over the ball
  auto* panelRec = panel->AddComponent<PointerRecorder>();
  Tap({360, 640});
  EXPECT_EQ(panelRec->downs, 1);
  EXPECT_EQ(panelRec->ups, 1);
  EXPECT_EQ(ballRec->downs, 0);
  EXPECT_EQ(picks, 0);  // the world is not even asked
  // Outside the panel but on the ball: the world object gets it, with world coordinates.
  Tap({360 + 100, 640});
  EXPECT_EQ(ballRec->downs, 1);
  EXPECT_NEAR(ballRec->last.world.x, 100.0f / 128, 1e-4);
  EXPECT_NEAR(ballRec->last.world.y, 0, 1e-4);
}

TEST_F(PointerRouting, ReleaseAnywhereEndsTheTouchThatBeganOnAnObject) {
  GameObject* panel = Box("Panel", {100, 100}, {150, 150});
  auto* panelRec = panel->AddComponent<PointerRecorder>();
  ui().Press({360, 640});  // on the ball
  ui().Drag({360, 100});
  // Canvas (100, 100) is screen (100, 1180). The release still belongs to the ball because the
  // press began there.
  ui().Release(RectTransform::CanvasToScreen({100, 100}));  // over the panel, far off the ball
  EXPECT_EQ(ballRec->downs, 1);
  EXPECT_EQ(ballRec->ups, 1);
  EXPECT_EQ(panelRec->downs + panelRec->ups, 0);
  // The same for a UI press released over the world.
  ui().Press(RectTransform::CanvasToScreen({100, 100}));
  ui().Release({360, 640});
  EXPECT_EQ(panelRec->ups, 1);
  // Still 1 from the first touch: the UI release over the ball adds nothing.
  EXPECT_EQ(ballRec->ups, 1);
  EXPECT_FALSE(ui().pointerDown());
}

TEST_F(PointerRouting, PressOnALabelGoesToItsButton) {
  GameObject* button = Box("Button", {360, 300}, {300, 100});
  button->AddComponent<Button>();
  auto* buttonRec = button->AddComponent<PointerRecorder>();
  // The position counts from the button's bottom-left corner, so (150, 50) centres the label on
  // the 300 x 100 button and puts it under the press point.
  GameObject* label = Box("Label", {150, 50}, {280, 80}, button);
  auto* labelRec = label->AddComponent<PointerRecorder>();
  ui().Press(Screen({360, 300}));
  EXPECT_EQ(ui().pressedObject(), button);
  ui().Release();
  EXPECT_EQ(buttonRec->downs, 1);
  EXPECT_EQ(labelRec->downs, 0);
}

TEST_F(PointerRouting, GraphicsThatTakeNoPressesLetThemThrough) {
  GameObject* under = Box("Under", {360, 640}, {300, 300});
  auto* underRec = under->AddComponent<PointerRecorder>();
  GameObject* caption = Rect("Caption", {{0, 0}, {0, 0}, {.5f, .5f}, {300, 300}, {360, 640}});
  caption->AddComponent<Text>()->SetText("설명 caption");  // labels are not raycast targets by default
  auto* decal = Box("Decal", {360, 640}, {300, 300});
  // Box makes its image a raycast target, so this has to be switched off for the decal, a later
  // sibling covering the same area, to let the press through.
  decal->GetComponent<Image>()->SetRaycastTarget(false);
  Tap({360, 640});
  EXPECT_EQ(underRec->downs, 1);
}

TEST_F(PointerRouting, TopMostIsTheLaterSiblingAndTheHigherCanvas) {
  GameObject* first = Box("First", {360, 640}, {200, 200});
  GameObject* second = Box("Second", {360, 640}, {200, 200});
  EXPECT_EQ(ui().Raycast({360, 640}), second);
  GameObject* popupRoot = e.CreateObject("Popup");
  popupRoot->AddComponent<Canvas>()->SetSortOrder(10);
  popupRoot->AddComponent<RectTransform>();
  GameObject* popup = Box("Dialog", {360, 640}, {50, 50}, popupRoot);
  // 10 against 5 puts the popup in front; lowering it to 0 below puts it behind again.
  canvas->SetSortOrder(5);
  EXPECT_EQ(ui().Raycast({360, 640}), popup);
  popupRoot->GetComponent<Canvas>()->SetSortOrder(0);
  EXPECT_EQ(ui().Raycast({360, 640}), second);
  second->SetActive(false);
  EXPECT_EQ(ui().Raycast({360, 640}), first);
}

TEST_F(PointerRouting, AnObjectDeactivatedWhileHeldGetsNoRelease) {
  GameObject* box = Box("Box", {360, 640}, {100, 100});
  auto* rec = box->AddComponent<PointerRecorder>();
  ui().Press({360, 640});
  // The press is still open here, so the release that follows has a held object that is no longer
  // active.
  box->SetActive(false);
  ui().Release();
  EXPECT_EQ(rec->downs, 1);
  EXPECT_EQ(rec->ups, 0);
}

TEST_F(PointerRouting, PointerPositionIsKeptInScreenAndWorldUnits) {
  ui().Press({100, 100});
  // 256 px right of the centre at 128 px per unit is world x = 2.
  ui().Drag({360 + 256, 640});
  EXPECT_EQ(ui().pointerPosition(), (Vec2{616, 640}));
  EXPECT_NEAR(ui().pointerWorldPosition().x, 2, 1e-4);
  ui().Release();
  ASSERT_TRUE(ui().PressWorld({-1, 0}));  // programmatic world press: hits the ball's edge
  EXPECT_EQ(ballRec->downs, 1);
  // (0, 4) is well off the ball, which still gets the release of the press it took.
  ui().ReleaseWorld({0, 4});
  EXPECT_EQ(ballRec->ups, 1);
}

}  // namespace
}  // namespace eng
