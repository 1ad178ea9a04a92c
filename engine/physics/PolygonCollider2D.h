#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonSplit.h"

namespace eng {

// Outline given by `points` (local space, around `offset`). Convex outlines
// of up to eight points are one Box2D polygon; others are cut into
// triangles, still one collider for contacts and queries.
class PolygonCollider2D : public Collider2D {
  ENG_COMPONENT(PolygonCollider2D)
 public:
  std::string CheckContent() const override;
  PolygonCollider2D();
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> pts);

 protected:
  void BuildShapes(const ShapeFrame& frame, ShapeBuffer& out) const override;

 private:
  static void Reflect(TypeBuilder<PolygonCollider2D>& t);
  std::vector<Vec2> points_;
  ConvexPieces pieces_;
};

}  // namespace eng
