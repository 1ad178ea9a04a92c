#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/FillMethod.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/TextureCache.h"

namespace eng {

// A rectangle on screen in reference pixels (origin top-left, y down), turned
// about its centre by `rotation` degrees counter-clockwise as seen.
struct Quad {
  Vec2 center;
  Vec2 size;
  float rotation = 0;
  bool flipX = false, flipY = false;
};

struct TextStyle {
  float fontSize = 28;  // reference pixels
  bool bold = false;
  TextAnchor anchor = TextAnchor::MiddleCenter;
  bool wrap = true;
  float lineSpacing = 1;
  Color color{0, 0, 0, 1};
  float scale = 1;  // the element's own scale (animations), applied on top of the font size
};

// Draws into one SDL renderer through its texture cache; positions are
// reference pixels mapped through the letterbox view.
class Painter {
 public:
  Painter(TextureCache& cache, Letterbox view);

  const Letterbox& view() const { return view_; }
  TextureCache& cache() { return cache_; }

  // The whole output black (letterbox bars), the reference screen in `color`.
  void Clear(Color color);
  void Sprite(const std::string& path, const Quad& q, Color tint);
  void Solid(const Quad& q, Color color);
  // A sprite (or a solid block when path is empty) showing `amount` of itself.
  // origin: horizontal 0 left 1 right; vertical 0 bottom 1 top; radial 0 bottom
  // 1 right 2 top 3 left.
  void Filled(const std::string& path, const Quad& q, Color tint, FillMethod method, float amount, int origin,
              bool clockwise);
  // Text laid out in the quad's box (wrapping at its width when style.wrap).
  void Text(const std::string& text, const TextStyle& style, const Quad& box);

  // Clipping to reference rects (scroll views); nested clips intersect.
  void PushClip(const RectF& reference);
  void PopClip();
  int draws() const { return draws_; }

 private:
  void Blit(const TextureCache::Entry& e, const std::string& key, Vec2 center, int w, int h, float rotation, bool flipX,
            bool flipY, Color tint, const SDL_Rect* src = nullptr);
  void SpriteTiled(const SpriteLibrary::Source& src, Vec2 center, int w, int h, Color tint);
  void ApplyClip();
  SDL_Renderer* r() const { return cache_.renderer(); }

  TextureCache& cache_;
  Letterbox view_;
  std::vector<RectF> clips_;  // output pixels
  int draws_ = 0;
};

// Size in reference pixels that `text` takes in `style` (wrapWidth 0 = no wrap).
Vec2 MeasureText(const std::string& text, const TextStyle& style, float wrapWidth = 0);

}  // namespace eng
