#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// Convex pieces of a simple polygon, as index lists into its points: the
// polygon itself when it is convex with at most `maxConvex` points, else
// triangles cut by ear clipping. Either winding is accepted.
struct ConvexPieces {
  std::vector<int> index;  // the pieces' point indices, one after the other
  std::vector<int> count;  // points per piece
};

ConvexPieces SplitPolygon(const std::vector<Vec2>& pts, int maxConvex);

}  // namespace eng
