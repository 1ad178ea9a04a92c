/*
 * Works out how large a sprite is in the world and hands the painter a screen-space quad for it.
 * Draw and BoundsSize both start from LocalSize and apply the object's scale, so the two agree on
 * size.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"

namespace eng {

ENG_REGISTER(SpriteRenderer)

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& t) {
  t.base<Renderer2D>()
      .field("sprite", &SpriteRenderer::sprite_)
      .field("flipX", &SpriteRenderer::flipX_)
      .field("flipY", &SpriteRenderer::flipY_)
      .field("color", &SpriteRenderer::color_)
      .accessor<float>(
          "alpha", [](const SpriteRenderer& s) { return s.alpha(); }, [](SpriteRenderer& s, float a) { s.SetAlpha(a); })
      .field("size", &SpriteRenderer::size_)
      .field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit_);
}

Vec2 SpriteRenderer::LocalSize() const {
  // One non-zero side is enough for size_ to win over the file's size.
  if (size_.x != 0 || size_.y != 0) return size_;
  if (sprite_.empty() || pixelsPerUnit_ <= 0) return {};
  auto natural = SpriteLibrary::Instance().NaturalSize(sprite_.path);
  // A file 150 pixels wide at 100 pixels per unit is 1.5 units wide.
  return natural ? *natural / pixelsPerUnit_ : Vec2{};
}

Vec2 SpriteRenderer::BoundsSize() const {
  Vec2 s = LocalSize(), k = transform()->lossyScale();
  // A negative scale mirrors the object, but its extent must stay positive.
  return {std::fabs(s.x * k.x), std::fabs(s.y * k.y)};
}

void SpriteRenderer::Draw(Painter& painter, const CameraView& view) {
  if (sprite_.empty() || color_.a <= 0) return;
  Vec2 s = LocalSize(), k = transform()->lossyScale();
  float ppu = view.pixelsPerUnit();
  Quad q;
  q.center = view.WorldToScreen(transform()->position());
  // World units to pixels; the sign of the scale is kept here.
  q.size = {s.x * k.x * ppu, s.y * k.y * ppu};
  q.rotation = transform()->rotation();
  q.flipX = flipX_;
  q.flipY = flipY_;
  painter.Sprite(sprite_.path, q, color_);
}

}  // namespace eng
