/*
 * Turns a radius and the inherited offset into one circle in the body's frame, and marks the shape
 * dirty whenever the radius is set, through reflection too.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicalLimits.h"
#include "engine/physics/ShapeBuffer.h"

namespace eng {

ENG_REGISTER(CircleCollider2D)

void CircleCollider2D::Reflect(TypeBuilder<CircleCollider2D>& t) {
  t.base<Collider2D>().accessor<float>(
      "radius", [](const CircleCollider2D& c) { return c.radius(); },
      [](CircleCollider2D& c, float v) { c.SetRadius(v); });
}

void CircleCollider2D::SetRadius(float r) {
  radius_ = r;
  MarkShapeDirty();
}

void CircleCollider2D::BuildShapes(const ShapeFrame& frame, ShapeBuffer& out) const {
  // A mirrored object has a negative scale, hence the absolute values: scale (2,-3) with radius
  // 0.5 gives 1.5.
  float s = std::max(std::fabs(frame.scale.x), std::fabs(frame.scale.y));
  out.AddCircle(frame.Map(offset()), radius_ * s);
}

std::string CircleCollider2D::CheckContent() const {
  if (std::string p = Collider2D::CheckContent(); !p.empty()) return p;
  return physical::Within("radius", radius_, 0, physical::kMaxSize);
}

}  // namespace eng
