#pragma once
#include "engine/core/Component.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTypes.h"

namespace eng {

// The rectangle of a UI object inside its parent's rectangle (or the canvas).
// Anchors are fractions of the parent rect; the rect's size is the anchor span
// plus sizeDelta; anchoredPosition is where the pivot sits relative to the
// anchors' reference point. The object's Transform carries the result: its
// local position is the pivot in the parent's space, so rotation, scale and
// animations of the Transform apply to the rect. Writing the Transform's local
// position directly moves the rect (the anchored position follows).
//
// Canvas space: reference pixels, origin bottom-left, y up. Screen space:
// reference pixels, origin top-left, y down.
class RectTransform : public Component {
  ENG_COMPONENT(RectTransform)
 public:
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vec2 a);
  void SetAnchorMax(Vec2 a);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 p);
  void SetSizeDelta(Vec2 d);
  // Sets sizeDelta so that the rect has this size under the current anchors.
  void SetSize(Vec2 size);

  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);

  // Its rect in its own space: the pivot at the origin.
  RectF rect() const;
  Vec2 size() const { return rect().size(); }
  // The parent's rect in the parent's space (the canvas's when directly under one).
  RectF ParentRect() const;
  // Where anchoredPosition (0, 0) puts the pivot, in the parent's space.
  Vec2 AnchorReference() const;

  // Screen placement (reference pixels, origin top-left) including the
  // Transform's rotation and scale.
  Quad ScreenQuad() const;
  RectF ScreenBounds() const;
  Vec2 ScreenCenter() const { return ScreenQuad().center; }
  bool ContainsScreenPoint(Vec2 screen) const;

  // Brings the Transform in line with the layout (the UI system runs this for
  // every rect before hit tests and drawing).
  void Sync();

  void Awake() override;
  void OnDestroy() override;

  static Vec2 ScreenToCanvas(Vec2 s) { return {s.x, kReferenceHeight - s.y}; }
  static Vec2 CanvasToScreen(Vec2 c) { return {c.x, kReferenceHeight - c.y}; }

 private:
  static void Reflect(TypeBuilder<RectTransform>& t);
  bool FollowsAnchors() const;
  // Re-lays this rect and every rect below it after a geometry change.
  void SyncTree();

  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  Vec2 anchored_{0, 0};
  Vec2 lastLocal_{0, 0};  // the local position this component last wrote
  bool synced_ = false;
};

}  // namespace eng
