/*
 * Gives the UI tests a ready engine with one canvas, short ways to place rects and boxes on it,
 * and a component that records pointer events. A test builds objects with Rect or Box, sends input
 * through ui() or Tap, and then reads the recorders or the rects.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace eng::test {

// Counts the pointer callbacks an object receives.
class PointerRecorder : public Component {
  ENG_COMPONENT(PointerRecorder)
 public:
  int downs = 0, ups = 0;
  // The latest event of either kind; a release overwrites the press.
  PointerEvent last;
  void OnPointerDown(const PointerEvent& e) override {
    ++downs;
    last = e;
  }
  void OnPointerUp(const PointerEvent& e) override {
    ++ups;
    last = e;
  }

 private:
  static void Reflect(TypeBuilder<PointerRecorder>&) {}
};

// Tests fill this by position, so the order of the fields must not change.
struct RectPlacement {
  Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
  Vec2 size{100, 100};
  Vec2 pos{0, 0};
};

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    canvasObj = e.CreateObject("Canvas");
    canvas = canvasObj->AddComponent<Canvas>();
    canvasObj->AddComponent<RectTransform>();
  }
  GameObject* Rect(const std::string& name, const RectPlacement& s, GameObject* parent = nullptr) {
    GameObject* go = e.CreateObject(name, parent ? parent : canvasObj);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchors(s.anchorMin, s.anchorMax);
    rt->SetPivot(s.pivot);
    // This is a size delta: with stretched anchors it adds to the parent's size, so -40 on a 720
    // px wide canvas gives 680.
    rt->SetSizeDelta(s.size);
    rt->SetAnchoredPosition(s.pos);
    return go;
  }
  // A raycast-target box centred at canvas point (x, y) (origin bottom-left).
  GameObject* Box(const std::string& name, Vec2 centre, Vec2 size, GameObject* parent = nullptr) {
    RectPlacement s;
    s.anchorMin = s.anchorMax = {0, 0};
    s.size = size;
    s.pos = centre;
    GameObject* go = Rect(name, s, parent);
    go->AddComponent<Image>();
    return go;
  }
  static Vec2 Screen(Vec2 canvas) { return RectTransform::CanvasToScreen(canvas); }
  // No frame runs between the press and the release.
  void Tap(Vec2 screen) {
    ui().Press(screen);
    ui().Release(screen);
  }
  void Frame() { e.Tick(1.0f / 60); }
  UiSystem& ui() { return e.EnsureSubsystem<UiSystem>(); }

  Engine e;
  GameObject* canvasObj;
  Canvas* canvas;
};

}  // namespace eng::test
