#pragma once
#include "engine/content/AssetTypes.h"
#include "engine/render/Renderer2D.h"

namespace eng {

// A sprite in the world, centred on its object and turned and scaled with it.
// Its world size is `size` when set; otherwise the sprite file's own pixel
// size divided by `pixelsPerUnit` (100 by default, so a 100 px wide SVG is one
// unit wide before the object's scale).
class SpriteRenderer : public Renderer2D {
  ENG_COMPONENT(SpriteRenderer)
 public:
  const SpriteRef& sprite() const { return sprite_; }
  void SetSprite(const SpriteRef& s) { sprite_ = s; }
  void SetSprite(const std::string& path) { sprite_.path = path; }
  bool flipX() const { return flipX_; }
  bool flipY() const { return flipY_; }
  void SetFlipX(bool f) { flipX_ = f; }
  void SetFlipY(bool f) { flipY_ = f; }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  Vec2 size() const { return size_; }
  void SetSize(Vec2 s) { size_ = s; }

  // World size before the object's scale (zero when the sprite is missing).
  Vec2 LocalSize() const;
  Vec2 BoundsSize() const override;
  void Draw(Painter& painter, const CameraView& view) override;

 private:
  static void Reflect(TypeBuilder<SpriteRenderer>& t);
  SpriteRef sprite_;
  bool flipX_ = false, flipY_ = false;
  Color color_{1, 1, 1, 1};
  Vec2 size_{0, 0};
  float pixelsPerUnit_ = 100;
};

}  // namespace eng
