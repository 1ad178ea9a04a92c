/*
 * Computes UI rectangles from anchors, pivot and size, and keeps each object's Transform in step
 * with them. Sizes are not cached: a rect is worked out on demand by asking its parent's rect, up
 * to a canvas or a plain Transform. Positions are stored twice, as the anchored position and as
 * the local position last written, and comparing the latter with the Transform tells whether
 * something else has moved the object. Setters re-lay the rect and the rects below it at once, and
 * Sync picks up outside changes later.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace eng {

ENG_REGISTER(RectTransform)

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
  // Writes go through the setters instead of the fields, so a value set by name also re-lays the
  // rect and its children.
  t.accessor<Vec2>(
       "anchorMin", [](const RectTransform& r) { return r.anchorMin(); },
       [](RectTransform& r, Vec2 v) { r.SetAnchorMin(v); })
      .accessor<Vec2>(
          "anchorMax", [](const RectTransform& r) { return r.anchorMax(); },
          [](RectTransform& r, Vec2 v) { r.SetAnchorMax(v); })
      .accessor<Vec2>(
          "pivot", [](const RectTransform& r) { return r.pivot(); }, [](RectTransform& r, Vec2 v) { r.SetPivot(v); })
      .accessor<Vec2>(
          "sizeDelta", [](const RectTransform& r) { return r.sizeDelta(); },
          [](RectTransform& r, Vec2 v) { r.SetSizeDelta(v); })
      .accessor<Vec2>(
          "anchoredPosition", [](const RectTransform& r) { return r.anchoredPosition(); },
          [](RectTransform& r, Vec2 v) { r.SetAnchoredPosition(v); })
      .accessor<Vec2>(
          "size", [](const RectTransform& r) { return r.size(); }, [](RectTransform& r, Vec2 v) { r.SetSize(v); })
      .property("screenCenter", [](const RectTransform& r) { return r.ScreenCenter(); });
}

void RectTransform::Awake() { gameObject()->engine().EnsureSubsystem<UiSystem>().AddRect(this); }

void RectTransform::OnDestroy() {
  if (auto* ui = gameObject()->engine().GetSubsystem<UiSystem>()) ui->RemoveRect(this);
}

RectF RectTransform::ParentRect() const {
  Transform* p = transform()->parent();
  if (!p) return {};
  GameObject* po = p->gameObject();
  if (po->GetComponent<Canvas>()) return Canvas::LocalRect();
  if (auto* prt = po->GetComponent<RectTransform>()) return prt->rect();
  return {};  // a plain Transform parent is a point
}

// With anchors 0 to 1, a sizeDelta of -20 and a parent 200 wide, the width is 200 - 20 = 180; a
// pivot of 0.5 then makes it run from -90 to 90.
RectF RectTransform::rect() const {
  if (gameObject()->GetComponent<Canvas>()) return Canvas::LocalRect();
  RectF pr = ParentRect();
  Vec2 size{(anchorMax_.x - anchorMin_.x) * pr.w + sizeDelta_.x, (anchorMax_.y - anchorMin_.y) * pr.h + sizeDelta_.y};
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The pivot also picks the point within the anchor span: for a parent from -100 to 100 and anchors
// 0.25 to 0.75 the span is -50 to 50, so pivot 0 gives -50 and pivot 0.5 gives 0.
Vec2 RectTransform::AnchorReference() const {
  RectF pr = ParentRect();
  Vec2 lo{pr.x + anchorMin_.x * pr.w, pr.y + anchorMin_.y * pr.h};
  Vec2 hi{pr.x + anchorMax_.x * pr.w, pr.y + anchorMax_.y * pr.h};
  return {lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y};
}

// True while the stored anchored position is the authority, false once the Transform has been
// placed by other code and its local position has to be believed instead.
bool RectTransform::FollowsAnchors() const {
  Vec2 cur = transform()->localPosition();
  if (synced_) return cur == lastLocal_;
  // Never laid out: a Transform nobody placed takes the anchored position.
  return transform()->ownVersion() == 1 || cur == Vec2{};
}

Vec2 RectTransform::anchoredPosition() const {
  if (FollowsAnchors()) return anchored_;
  return transform()->localPosition() - AnchorReference();  // moved from outside: read it in today's layout
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
  anchored_ = p;
  lastLocal_ = AnchorReference() + p;
  synced_ = true;
  transform()->SetLocalPosition(lastLocal_);
  // The children's own anchors refer to this rect, whose size may just have changed. The descent
  // goes through direct RectTransform children, so a plain Transform in between ends it.
  for (Transform* c : transform()->children())
    if (auto* rt = c->gameObject()->GetComponent<RectTransform>()) rt->SyncTree();
}

void RectTransform::Sync() {
  if (gameObject()->GetComponent<Canvas>()) return;  // the UI system pins canvases
  // An object anchored to a parent's right edge at 50 with anchored position 10 sits at 60; if
  // that edge moves to 100, the reference follows and the object goes to 110.
  Vec2 ref = AnchorReference();
  Vec2 cur = transform()->localPosition();
  Vec2 target;
  if (FollowsAnchors()) {
    target = ref + anchored_;  // keeps its anchored position when the parent changes
  } else {
    anchored_ = cur - ref;  // the Transform was placed directly
    target = cur;
  }
  if (target != cur) transform()->SetLocalPosition(target);
  lastLocal_ = target;
  synced_ = true;
}

void RectTransform::SyncTree() {
  Sync();
  for (Transform* c : transform()->children())
    if (auto* rt = c->gameObject()->GetComponent<RectTransform>()) rt->SyncTree();
}

// The anchored position is read before the anchor changes, because for a Transform moved from
// outside it is derived from the old reference point. Writing it back places the object against
// the new one; the other geometry setters follow the same order.
void RectTransform::SetAnchorMin(Vec2 a) {
  Vec2 ap = anchoredPosition();
  anchorMin_ = a;
  SetAnchoredPosition(ap);
}

void RectTransform::SetAnchorMax(Vec2 a) {
  Vec2 ap = anchoredPosition();
  anchorMax_ = a;
  SetAnchoredPosition(ap);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Vec2 ap = anchoredPosition();
  anchorMin_ = min;
  anchorMax_ = max;
  SetAnchoredPosition(ap);
}

void RectTransform::SetPivot(Vec2 p) {
  Vec2 ap = anchoredPosition();
  pivot_ = p;
  SetAnchoredPosition(ap);
}

void RectTransform::SetSizeDelta(Vec2 d) {
  Vec2 ap = anchoredPosition();
  sizeDelta_ = d;
  SetAnchoredPosition(ap);
}

// The size holds for the present anchors and parent only. Between anchors 0 and 1 in a parent 200
// wide, asking for 150 stores a sizeDelta of -50, which later follows the parent's width.
void RectTransform::SetSize(Vec2 size) {
  RectF pr = ParentRect();
  SetSizeDelta({size.x - (anchorMax_.x - anchorMin_.x) * pr.w, size.y - (anchorMax_.y - anchorMin_.y) * pr.h});
}

Quad RectTransform::ScreenQuad() const {
  const Transform& t = *transform();
  RectF r = rect();
  Vec2 s = t.lossyScale();
  Quad q;
  q.center = CanvasToScreen(t.TransformPoint(r.center()));
  q.size = {r.w * s.x, r.h * s.y};
  q.rotation = t.rotation();
  return q;
}

// All four corners are needed because rotation can make any of them the extreme one, and the y
// flip swaps top and bottom. A 100 by 100 rect turned by 45 degrees gives bounds about 141 wide.
RectF RectTransform::ScreenBounds() const {
  const Transform& t = *transform();
  RectF r = rect();
  Vec2 corners[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vec2 c : corners) {
    Vec2 p = CanvasToScreen(t.TransformPoint(c));
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// The point is taken into the rect's own space, so a rotated rect is hit by its true shape and not
// by its wider screen bounds.
bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  const Transform& t = *transform();
  Vec2 s = t.lossyScale();
  if (std::fabs(s.x) < 1e-6f || std::fabs(s.y) < 1e-6f) return false;  // scaled away: nothing to hit
  return rect().Contains(t.InverseTransformPoint(ScreenToCanvas(screen)));
}

}  // namespace eng
