/*
 * Places one screen quad over the object and lets each enabled Image on it draw into that quad.
 */
#include "game/world/CWorldImage.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace grumo {

ENG_REGISTER(CWorldImage)

void CWorldImage::Reflect(TypeBuilder<CWorldImage>& t) { t.base<Renderer2D>().field("size", &CWorldImage::size); }

Vec2 CWorldImage::BoundsSize() const {
  Vec2 k = transform()->lossyScale();
  // A mirrored object has a negative scale, so the absolute value keeps the bounds positive.
  return {std::fabs(size.x * k.x), std::fabs(size.y * k.y)};
}

void CWorldImage::Draw(Painter& painter, const CameraView& view) {
  Vec2 k = transform()->lossyScale();
  float ppu = view.pixelsPerUnit();
  Quad q;
  q.center = view.WorldToScreen(transform()->position());
  // Size 1 by 0.2 at scale 2 and 100 pixels per unit gives 200 by 40 pixels.
  q.size = {size.x * k.x * ppu, size.y * k.y * ppu};
  q.rotation = transform()->rotation();
  for (auto& c : gameObject()->components())
    if (auto* image = dynamic_cast<Image*>(c.get()); image && image->enabled()) image->DrawUi(painter, q);
}

}  // namespace grumo
