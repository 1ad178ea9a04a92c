/*
 * Cuts a simple polygon into convex pieces. It orders the indices counter-clockwise, keeps a
 * convex outline whole if it is small enough, and otherwise clips one triangle at a time. Fewer
 * than three points give no pieces.
 */
#include "engine/physics/PolygonSplit.h"

namespace eng {

namespace {

float Cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x); }

// The tests are strict, so a point on an edge or equal to a corner does not count as inside and
// does not block an ear.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  auto side = [](Vec2 u, Vec2 v, Vec2 q) { return (v.x - u.x) * (q.y - u.y) - (v.y - u.y) * (q.x - u.x); };
  return side(a, b, p) > 0 && side(b, c, p) > 0 && side(c, a, p) > 0;
}

}  // namespace

ConvexPieces SplitPolygon(const std::vector<Vec2>& pts, int maxConvex) {
  ConvexPieces out;
  int n = static_cast<int>(pts.size());
  if (n < 3) return out;

  // Twice the signed area, positive when counter-clockwise: the square (0,0), (1,0), (1,1), (0,1)
  // sums 0 + 1 + 1 + 0 = 2.
  float area2 = 0;
  for (int i = 0; i < n; ++i) {
    Vec2 a = pts[i], b = pts[(i + 1) % n];
    area2 += a.x * b.y - a.y * b.x;
  }
  std::vector<int> ring(n);
  for (int i = 0; i < n; ++i) ring[i] = area2 >= 0 ? i : n - 1 - i;  // counter-clockwise

  bool convex = true;
  for (int i = 0; i < n && convex; ++i)
    convex = Cross(pts[ring[i]], pts[ring[(i + 1) % n]], pts[ring[(i + 2) % n]]) >= 0;
  if (convex && n <= maxConvex) {
    out.index = ring;
    out.count.push_back(n);
    return out;
  }

  while (ring.size() > 3) {
    int m = static_cast<int>(ring.size());
    int ear = -1;
    for (int i = 0; i < m && ear < 0; ++i) {
      Vec2 a = pts[ring[(i + m - 1) % m]], b = pts[ring[i]], c = pts[ring[(i + 1) % m]];
      if (Cross(a, b, c) <= 0) continue;  // reflex or flat corner
      bool empty = true;
      for (int j = 0; j < m && empty; ++j) {
        if (j == i || j == (i + m - 1) % m || j == (i + 1) % m) continue;
        empty = !InTriangle(pts[ring[j]], a, b, c);
      }
      if (empty) ear = i;
    }
    if (ear < 0) break;  // self-intersecting outline: keep what was cut
    out.index.insert(out.index.end(), {ring[(ear + m - 1) % m], ring[ear], ring[(ear + 1) % m]});
    out.count.push_back(3);
    // Each cut drops the ear's tip, so n points give at most n - 2 triangles.
    ring.erase(ring.begin() + ear);
  }
  if (ring.size() == 3 && Cross(pts[ring[0]], pts[ring[1]], pts[ring[2]]) > 0) {
    out.index.insert(out.index.end(), ring.begin(), ring.end());
    out.count.push_back(3);
  }
  return out;
}

}  // namespace eng
