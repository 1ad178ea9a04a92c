/*
 * Turns a size and the inherited offset into one four-cornered polygon in the body's frame, and
 * marks the shape dirty whenever the size is set, through reflection too.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/PhysicalLimits.h"
#include "engine/physics/ShapeBuffer.h"

namespace eng {

ENG_REGISTER(BoxCollider2D)

void BoxCollider2D::Reflect(TypeBuilder<BoxCollider2D>& t) {
  t.base<Collider2D>().accessor<Vec2>(
      "size", [](const BoxCollider2D& c) { return c.size(); }, [](BoxCollider2D& c, Vec2 v) { c.SetSize(v); });
}

void BoxCollider2D::SetSize(Vec2 s) {
  size_ = s;
  MarkShapeDirty();
}

void BoxCollider2D::BuildShapes(const ShapeFrame& frame, ShapeBuffer& out) const {
  Vec2 h = size_ * 0.5f, o = offset();
  // Corners run counter-clockwise before mapping: size (2,1) with no offset gives (-1,-0.5),
  // (1,-0.5), (1,0.5), (-1,0.5).
  Vec2 corners[4] = {frame.Map(o + Vec2{-h.x, -h.y}), frame.Map(o + Vec2{h.x, -h.y}), frame.Map(o + Vec2{h.x, h.y}),
                     frame.Map(o + Vec2{-h.x, h.y})};
  out.AddPolygon(corners, 4);
}

std::string BoxCollider2D::CheckContent() const {
  if (std::string p = Collider2D::CheckContent(); !p.empty()) return p;
  return physical::Within("size", size_, 0, physical::kMaxSize);
}

}  // namespace eng
