#pragma once
#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace eng {

class RectTransform;

// A scroll list: dragging moves `content` inside `viewport` (its own rect when
// not set), vertically unless told otherwise, with inertia after release and
// an elastic pull back when dragged past the ends. The viewport clips its
// contents. Code may place and size the content directly through its
// RectTransform (or the Transform's local position); the list takes it from
// there. The content should be a direct child of the viewport.
class ScrollRect : public Component, public DragHandler {
  ENG_COMPONENT(ScrollRect)
 public:
  enum class Movement { Unrestricted, Elastic, Clamped };

  RectTransform* content() const;
  RectTransform* viewport() const;
  void SetContent(RectTransform* c);
  Vec2 velocity() const { return velocity_; }
  bool dragging() const { return dragging_; }
  void StopMovement() { velocity_ = {}; }
  // How far the content is outside its allowed range (0 when inside).
  Vec2 OutOfBounds() const;

  void Start() override;
  void Update(float dt) override;
  void OnDisable() override;
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;
  void OnPotentialDrag() override { StopMovement(); }

 private:
  static void Reflect(TypeBuilder<ScrollRect>& t);
  void StopMovementOp() { StopMovement(); }
  Vec2 OffsetFor(Vec2 delta) const;
  void MoveContentTo(Vec2 anchored);

  Handle<RectTransform> content_;
  Handle<RectTransform> viewport_;
  bool horizontal_ = false;
  bool vertical_ = true;
  Movement movement_ = Movement::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;

  bool dragging_ = false;
  Vec2 velocity_;
  Vec2 pointerStart_, contentStart_;
  Vec2 previous_;
  bool hasPrevious_ = false;
};

}  // namespace eng
