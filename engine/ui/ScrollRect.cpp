/*
 * Scrolls a content rect inside a viewport by dragging, then lets it coast or spring back. A drag
 * records where the pointer and content started, and each move places the content from those two
 * points, corrected by how far it would leave the view. Meanwhile Update measures the content's
 * speed, and after release the same velocity drives the coasting or the return to the edge. Every
 * move passes through one function that holds disabled axes still.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/content/RefTraits.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace eng {

ENG_REGISTER(ScrollRect)

void ScrollRect::Reflect(TypeBuilder<ScrollRect>& t) {
  t.field("content", &ScrollRect::content_)
      .field("viewport", &ScrollRect::viewport_)
      .field("horizontal", &ScrollRect::horizontal_)
      .field("vertical", &ScrollRect::vertical_)
      .field("movementType", &ScrollRect::movement_)
      .field("elasticity", &ScrollRect::elasticity_)
      .field("inertia", &ScrollRect::inertia_)
      .field("decelerationRate", &ScrollRect::decelerationRate_)
      .property("velocity", [](const ScrollRect& s) { return s.velocity(); })
      .property("dragging", [](const ScrollRect& s) { return s.dragging(); })
      .op("StopMovement", &ScrollRect::StopMovementOp);
}

namespace {

// How far past the end a drag of `over` shows: less the further it goes.
float RubberDelta(float over, float viewSize) {
  // The result approaches the view size but never reaches it: 100 past the end in a view of 400
  // gives (1 - 1 / 1.1375) * 400, about 48. The sign of the overshoot is kept.
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// Moves towards the target like a critically damped spring, with the polynomial standing in for
// the exponential decay. The velocity is both read and updated, so the caller must keep it between
// frames.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float goal = target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float out = target + (change + temp) * exp;
  // A step that would pass the target ends exactly on it with no speed left, so the spring does
  // not swing back and forth.
  if ((goal - current > 0) == (out > goal)) {
    out = goal;
    velocity = dt > 0 ? (out - goal) / dt : 0;
  }
  return out;
}

float& Axis(Vec2& v, int i) { return i == 0 ? v.x : v.y; }

}  // namespace

RectTransform* ScrollRect::content() const { return content_.get(); }

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.get()) return v;
  return gameObject()->GetComponent<RectTransform>();
}

void ScrollRect::SetContent(RectTransform* c) { content_ = Handle<RectTransform>(c); }

void ScrollRect::Start() {
  if (RectTransform* vp = viewport(); vp && !vp->gameObject()->GetComponent<RectMask2D>())
    vp->gameObject()->AddComponent<RectMask2D>();
}

// Returns the shift that would close the gap between content and view after moving the content by
// delta, or zero when there is none. Corners are compared in the viewport's space. With a view
// from 0 to 100 and content from 0 to 300, a delta of 20 bares the left edge and gives -20, while
// -250 leaves the right edge at 50 and gives 50.
Vec2 ScrollRect::OffsetFor(Vec2 delta) const {
  RectTransform* c = content();
  RectTransform* vp = viewport();
  if (!c || !vp) return {};
  RectF view = vp->rect();
  RectF cr = c->rect();
  const Transform& ct = *c->transform();
  const Transform& vt = *vp->transform();
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (Vec2 corner : {Vec2{cr.x, cr.y}, Vec2{cr.xMax(), cr.y}, Vec2{cr.xMax(), cr.yMax()}, Vec2{cr.x, cr.yMax()}}) {
    Vec2 p = vt.InverseTransformPoint(ct.TransformPoint(corner));
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Content smaller than the view counts as view-sized about its pivot.
  Vec2 pv = c->pivot();
  // Content 100 wide in a view of 400 with pivot 0 gets all 300 of the excess on its right, so it
  // rests at the left edge. Without this padding, small content would show a gap at both ends.
  if (hi.x - lo.x < view.w) {
    float excess = view.w - (hi.x - lo.x);
    lo.x -= excess * pv.x;
    hi.x += excess * (1 - pv.x);
  }
  if (hi.y - lo.y < view.h) {
    float excess = view.h - (hi.y - lo.y);
    lo.y -= excess * pv.y;
    hi.y += excess * (1 - pv.y);
  }
  Vec2 off;
  if (horizontal_) {
    float minOff = view.x - (lo.x + delta.x), maxOff = view.xMax() - (hi.x + delta.x);
    if (minOff < -0.001f) off.x = minOff;
    else if (maxOff > 0.001f) off.x = maxOff;
  }
  if (vertical_) {
    float minOff = view.y - (lo.y + delta.y), maxOff = view.yMax() - (hi.y + delta.y);
    if (maxOff > 0.001f) off.y = maxOff;
    else if (minOff < -0.001f) off.y = minOff;
  }
  return off;
}

Vec2 ScrollRect::OutOfBounds() const { return OffsetFor({}); }

void ScrollRect::MoveContentTo(Vec2 anchored) {
  RectTransform* c = content();
  if (!c) return;
  Vec2 cur = c->anchoredPosition();
  if (!horizontal_) anchored.x = cur.x;
  if (!vertical_) anchored.y = cur.y;
  // Skipping an unchanged position avoids re-laying the whole content tree for nothing.
  if (anchored != cur) c->SetAnchoredPosition(anchored);
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
  RectTransform* c = content();
  RectTransform* vp = viewport();
  if (!c || !vp) return;
  dragging_ = true;
  velocity_ = {};
  // Both start points stay fixed for the whole drag, so the edge resistance is worked out from the
  // full distance each time and does not build up from move to move.
  pointerStart_ = vp->transform()->InverseTransformPoint(RectTransform::ScreenToCanvas(e.screen));
  contentStart_ = c->anchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& e) {
  RectTransform* c = content();
  RectTransform* vp = viewport();
  if (!dragging_ || !c || !vp) return;
  Vec2 local = vp->transform()->InverseTransformPoint(RectTransform::ScreenToCanvas(e.screen));
  Vec2 delta = local - pointerStart_;
  if (!horizontal_) delta.x = 0;
  if (!vertical_) delta.y = 0;
  Vec2 pos = contentStart_ + delta;
  // OffsetFor measures from where the content is now, so it needs the step from there and not the
  // distance from the drag's start.
  Vec2 offset = movement_ == Movement::Unrestricted ? Vec2{} : OffsetFor(pos - c->anchoredPosition());
  pos += offset;
  if (movement_ == Movement::Elastic) {
    RectF view = vp->rect();
    // Adding the offset has put the content exactly at its edge; this gives back a damped part of
    // the overshoot. Pulled 100 too far in a view of 400, it shows about 48 past the edge.
    if (offset.x != 0) pos.x -= RubberDelta(offset.x, view.w);
    if (offset.y != 0) pos.y -= RubberDelta(offset.y, view.h);
  }
  MoveContentTo(pos);
}

// The velocity is left as it is, for Update to coast on.
void ScrollRect::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
  // Forgetting the last position keeps a move made while disabled from being measured as speed.
  hasPrevious_ = false;
}

void ScrollRect::Update(float dt) {
  RectTransform* c = content();
  if (!c || dt <= 0) return;
  Vec2 offset = OffsetFor({});
  if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
    Vec2 pos = c->anchoredPosition();
    for (int i = 0; i < 2; ++i) {
      if (!(i == 0 ? horizontal_ : vertical_)) {
        Axis(velocity_, i) = 0;
        continue;
      }
      float& v = Axis(velocity_, i);
      // Past an edge the spring takes over from coasting, even with inertia off, and aims at the
      // position where the offset is zero.
      if (movement_ == Movement::Elastic && Axis(offset, i) != 0) {
        Axis(pos, i) = SmoothDamp(Axis(pos, i), Axis(pos, i) + Axis(offset, i), v, elasticity_, dt);
        if (std::fabs(v) < 1) v = 0;
      } else if (inertia_) {
        // The rate is the share of speed kept per second, whatever the frame time: at 0.25, half a
        // second leaves half the speed. Below 1 it is cut to zero, since the decay alone would
        // never end.
        v *= std::pow(decelerationRate_, dt);
        if (std::fabs(v) < 1) v = 0;
        Axis(pos, i) += v * dt;
      } else {
        v = 0;
      }
    }
    if (movement_ == Movement::Clamped) pos += OffsetFor(pos - c->anchoredPosition());
    MoveContentTo(pos);
  }
  Vec2 now = c->anchoredPosition();
  // Speed is blended in to smooth out jerky pointer moves: a frame of 0.02 s takes 20 percent of
  // the new measurement, and frames of 0.1 s or more take all of it.
  if (dragging_ && inertia_ && hasPrevious_) {
    Vec2 measured = (now - previous_) / dt;
    velocity_ = Vec2::Lerp(velocity_, measured, std::min(1.0f, dt * 10));
  }
  // Recorded outside drags too, so that a new drag has a position to measure from.
  previous_ = now;
  hasPrevious_ = true;
}

}  // namespace eng
