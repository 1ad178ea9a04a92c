#include "engine/physics/ShapeBuffer.h"

#include <algorithm>
#include <cmath>

namespace eng {

void ShapeBuffer::AddPolygon(const Vec2* pts, int n) {
  if (n < 3 || n > b2_maxPolygonVertices) return;
  // Box2D welds points closer than half a linear slop and falls back to a
  // unit box when fewer than three survive; skip such slivers instead.
  float area2 = 0;
  for (int i = 0; i < n; ++i) {
    Vec2 a = pts[i], b = pts[(i + 1) % n];
    area2 += a.x * b.y - a.y * b.x;
  }
  float longest = 0;
  for (int i = 0; i < n; ++i) longest = std::max(longest, (pts[(i + 1) % n] - pts[i]).Length());
  if (longest < b2_linearSlop || std::fabs(area2) * 0.5f < b2_linearSlop * longest) return;
  b2Vec2 v[b2_maxPolygonVertices];
  for (int i = 0; i < n; ++i) v[i].Set(pts[i].x, pts[i].y);
  b2PolygonShape shape;
  shape.Set(v, n);
  polygons.push_back(shape);
}

void ShapeBuffer::AddCircle(Vec2 center, float radius) {
  if (!(radius > b2_linearSlop * 0.5f)) return;
  b2CircleShape c;
  c.m_p.Set(center.x, center.y);
  c.m_radius = radius;
  circles.push_back(c);
}

}  // namespace eng
