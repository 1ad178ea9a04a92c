/*
 * Draws a sprite or colour block into its screen quad, first shrinking the quad to the sprite's
 * proportions if asked.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/render/SpriteLibrary.h"

namespace eng {

ENG_REGISTER(Image)

void Image::Reflect(TypeBuilder<Image>& t) {
  t.base<Graphic>()
      .field("sprite", &Image::sprite_)
      .field("preserveAspect", &Image::preserveAspect_)
      .field("fillMethod", &Image::fillMethod_)
      .accessor<float>(
          "fillAmount", [](const Image& i) { return i.fillAmount(); }, [](Image& i, float f) { i.SetFillAmount(f); })
      .field("fillOrigin", &Image::fillOrigin_)
      .field("fillClockwise", &Image::fillClockwise_);
}

void Image::DrawUi(Painter& painter, const Quad& screen) {
  Quad q = screen;
  if (preserveAspect_ && !sprite_.empty()) {
    if (auto natural = SpriteLibrary::Instance().NaturalSize(sprite_.path);
        natural && natural->x > 0 && natural->y > 0) {
      // The smaller ratio makes the whole sprite fit: a 50 x 50 sprite in a 200 x 100 quad gets k
      // = min(4, 2) = 2 and draws 100 x 100. copysign keeps the sign of a negative, mirrored size.
      float k = std::min(std::fabs(q.size.x) / natural->x, std::fabs(q.size.y) / natural->y);
      q.size = {std::copysign(natural->x * k, q.size.x), std::copysign(natural->y * k, q.size.y)};
    }
  }
  painter.Filled(sprite_.path, q, color_ * tint_, fillMethod_, fillAmount_, fillOrigin_, fillClockwise_);
}

}  // namespace eng
