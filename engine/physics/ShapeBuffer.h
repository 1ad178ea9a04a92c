#pragma once
#include <box2d/box2d.h>

#include <vector>

#include "engine/core/Math.h"

namespace eng {

// Box2D shapes of one collider in body space, filled by the collider classes.
// The world keeps one and reuses it, so rebuilding allocates nothing once warm.
struct ShapeBuffer {
  std::vector<b2CircleShape> circles;
  std::vector<b2PolygonShape> polygons;
  void Clear() {
    circles.clear();
    polygons.clear();
  }
  size_t size() const { return circles.size() + polygons.size(); }
  // Adds a convex polygon (at most b2_maxPolygonVertices points) unless it is
  // too thin for Box2D to keep.
  void AddPolygon(const Vec2* pts, int n);
  void AddCircle(Vec2 center, float radius);
};

}  // namespace eng
