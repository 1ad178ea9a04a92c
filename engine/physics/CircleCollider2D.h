#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

// Circle of `radius` around `offset`; the larger axis of the object's scale
// scales the radius.
class CircleCollider2D : public Collider2D {
  ENG_COMPONENT(CircleCollider2D)
 public:
  std::string CheckContent() const override;
  float radius() const { return radius_; }
  void SetRadius(float r);

 protected:
  void BuildShapes(const ShapeFrame& frame, ShapeBuffer& out) const override;

 private:
  static void Reflect(TypeBuilder<CircleCollider2D>& t);
  float radius_ = 0.5f;
};

}  // namespace eng
