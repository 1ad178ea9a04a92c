#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

// Rectangle of `size` centred on `offset`, scaled and turned with its object.
class BoxCollider2D : public Collider2D {
  ENG_COMPONENT(BoxCollider2D)
 public:
  std::string CheckContent() const override;
  Vec2 size() const { return size_; }
  void SetSize(Vec2 s);

 protected:
  void BuildShapes(const ShapeFrame& frame, ShapeBuffer& out) const override;

 private:
  static void Reflect(TypeBuilder<BoxCollider2D>& t);
  Vec2 size_{1, 1};
};

}  // namespace eng
