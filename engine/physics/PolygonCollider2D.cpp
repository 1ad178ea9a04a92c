/*
 * Turns an outline of points into Box2D polygons. SetPoints cuts the outline into convex pieces
 * once, and BuildShapes reuses those index lists each time it runs, so points_ and pieces_ must
 * change together.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/PhysicalLimits.h"
#include "engine/physics/ShapeBuffer.h"

namespace eng {

ENG_REGISTER(PolygonCollider2D)

void PolygonCollider2D::Reflect(TypeBuilder<PolygonCollider2D>& t) {
  t.base<Collider2D>().accessor<std::vector<Vec2>>(
      "points", [](const PolygonCollider2D& c) { return c.points(); },
      [](PolygonCollider2D& c, const std::vector<Vec2>& v) { c.SetPoints(v); });
}

PolygonCollider2D::PolygonCollider2D() { SetPoints({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}); }

void PolygonCollider2D::SetPoints(std::vector<Vec2> pts) {
  points_ = std::move(pts);
  pieces_ = SplitPolygon(points_, b2_maxPolygonVertices);
  MarkShapeDirty();
}

void PolygonCollider2D::BuildShapes(const ShapeFrame& frame, ShapeBuffer& out) const {
  Vec2 mapped[b2_maxPolygonVertices];
  size_t at = 0;
  // With counts 3 and 3, at makes the pieces read index entries 0 to 2, then 3 to 5. No piece
  // overruns mapped, since SplitPolygon was given the same limit.
  for (int n : pieces_.count) {
    for (int i = 0; i < n; ++i) mapped[i] = frame.Map(offset() + points_[pieces_.index[at + i]]);
    at += n;
    out.AddPolygon(mapped, n);
  }
}

std::string PolygonCollider2D::CheckContent() const {
  if (std::string p = Collider2D::CheckContent(); !p.empty()) return p;
  for (Vec2 v : points_)
    if (std::string p = physical::Within("points", v, -physical::kMaxSize, physical::kMaxSize); !p.empty()) return p;
  return {};
}

}  // namespace eng
