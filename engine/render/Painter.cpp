/*
 * Draws a frame through an SDL renderer, turning quads in reference pixels into output pixels by
 * way of the letterbox. Clear has to come first, because it paints the bars and resets the clip
 * stack; PushClip and PopClip then nest around the drawing calls. Sprites, rectangles and text
 * usually take a raster from the texture cache and end in Blit, which applies tint, rotation and
 * flip. Oversized upright sprites are drawn as tiles and radial fills as a triangle fan. Cached
 * textures are shared between draws, so each textured draw sets the colour and alpha modulation
 * anew.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/render/Fonts.h"
#include "engine/render/TextLayout.h"

namespace eng {

namespace {

// Clamped first, since a value out of range would wrap in a byte. 0.5 gives 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// The result lies above -180 and up to 180: 270 becomes -90 and 720 becomes 0, so whole turns pass
// the "upright" tests below.
float NormalizeAngle(float deg) {
  deg = std::fmod(deg, 360.0f);
  if (deg > 180) deg -= 360;
  if (deg <= -180) deg += 360;
  return deg;
}

SDL_RendererFlip Flip(bool x, bool y) {
  return static_cast<SDL_RendererFlip>((x ? SDL_FLIP_HORIZONTAL : 0) | (y ? SDL_FLIP_VERTICAL : 0));
}

// Screen offsets turn the other way from the y-up maths in Rotate().
Vec2 TurnOnScreen(Vec2 v, float ccwDeg) { return Rotate(v, -ccwDeg); }

}  // namespace

Painter::Painter(TextureCache& cache, Letterbox view) : cache_(cache), view_(view) {}

void Painter::Clear(Color color) {
  SDL_Color c = ToSdl(color);
  // A clip left by the previous frame would cut the rectangle filled below.
  SDL_RenderSetClipRect(r(), nullptr);
  SDL_SetRenderDrawBlendMode(r(), SDL_BLENDMODE_NONE);
  // Bars under half a pixel count as none, and the whole output is cleared in one go.
  bool bars = view_.offsetX >= 0.5f || view_.offsetY >= 0.5f;
  if (bars) {
    SDL_SetRenderDrawColor(r(), 0, 0, 0, 255);
    SDL_RenderClear(r());
    RectF v = view_.Viewport();
    SDL_Rect vr{static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y)),
                static_cast<int>(std::lround(v.w)), static_cast<int>(std::lround(v.h))};
    SDL_SetRenderDrawColor(r(), c.r, c.g, c.b, 255);
    SDL_RenderFillRect(r(), &vr);
    // Nothing may spill into the bars.
    clips_.assign(1, v);
  } else {
    SDL_SetRenderDrawColor(r(), c.r, c.g, c.b, 255);
    SDL_RenderClear(r());
    clips_.clear();
  }
  ApplyClip();
}

void Painter::ApplyClip() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(r(), nullptr);
    return;
  }
  const RectF& c = clips_.back();
  // Rounded outwards so that partly covered edge pixels are kept: 10.4 to 20.2 becomes 10 to 21, a
  // width of 11.
  SDL_Rect rc{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)),
              static_cast<int>(std::ceil(c.xMax()) - std::floor(c.x)),
              static_cast<int>(std::ceil(c.yMax()) - std::floor(c.y))};
  // This pixel lies outside the output, so nothing drawn under the clip shows.
  if (rc.w <= 0 || rc.h <= 0) rc = {-10, -10, 1, 1};  // clipped away entirely
  SDL_RenderSetClipRect(r(), &rc);
}

void Painter::PushClip(const RectF& ref) {
  Vec2 a = view_.ToOutput(ref.min());
  RectF out{a.x, a.y, ref.w * view_.scale, ref.h * view_.scale};
  // Each entry is already cut by the one below it, so a nested clip can only shrink and PopClip
  // needs to apply just the new top.
  if (!clips_.empty()) out = RectF::Intersect(out, clips_.back());
  clips_.push_back(out);
  ApplyClip();
}

void Painter::PopClip() {
  // Pops must match pushes. With bars on screen the lowest entry is the viewport itself, and one
  // pop too many would let drawing into the bars.
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

// Takes `center` and the size in output pixels and a counter-clockwise angle in degrees. `key`
// must name the cache entry `e`, because the turned copy is looked up by it; `src` picks a part of
// the raster, null meaning all of it.
void Painter::Blit(const TextureCache::Entry& e, const std::string& key, Vec2 center, int w, int h, float rotation,
                   bool flipX, bool flipY, Color tint, const SDL_Rect* src) {
  SDL_Color t = ToSdl(tint);
  if (t.a == 0) return;
  float rot = NormalizeAngle(rotation);
  SDL_RendererFlip flip = Flip(flipX, flipY);
  SDL_Rect dst{static_cast<int>(std::lround(center.x - w * 0.5f)), static_cast<int>(std::lround(center.y - h * 0.5f)),
               w, h};
  ++draws_;
  SDL_Texture* tex = e.tex;
  // The turned copy is made from the whole raster at its own size, so a partial or rescaled draw
  // cannot use it.
  if (std::fabs(rot) >= 0.01f && cache_.software() && !src && e.w == w && e.h == h) {
    // Software rotation per draw is slow; a turned copy is kept instead.
    if (const TextureCache::Entry* turned = cache_.Rotated(key, e, -rot, flip)) {
      SDL_SetTextureColorMod(turned->tex, t.r, t.g, t.b);
      SDL_SetTextureAlphaMod(turned->tex, t.a);
      // A turned raster has its own bounding size, so it is centred afresh. Angle and flip are
      // already in its pixels.
      SDL_Rect d{static_cast<int>(std::lround(center.x - turned->w * 0.5f)),
                 static_cast<int>(std::lround(center.y - turned->h * 0.5f)), turned->w, turned->h};
      SDL_RenderCopy(r(), turned->tex, nullptr, &d);
      return;
    }
  }
  // Also reached when no turned copy could be had; SDL then rotates the raster itself.
  SDL_SetTextureColorMod(tex, t.r, t.g, t.b);
  SDL_SetTextureAlphaMod(tex, t.a);
  // An opaque raster drawn upright and unfaded is a plain copy.
  bool copy = e.opaque && t.a == 255 && std::fabs(rot) < 0.01f;
  // Set on every draw here, because an earlier draw of the same texture may have left the other
  // mode.
  SDL_SetTextureBlendMode(tex, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  // SDL turns clockwise for positive angles, hence -rot, and the null pivot means the middle of
  // dst.
  if (std::fabs(rot) < 0.01f && flip == SDL_FLIP_NONE) SDL_RenderCopy(r(), tex, src, &dst);
  else SDL_RenderCopyEx(r(), tex, src, &dst, -rot, nullptr, flip);
}

void Painter::Sprite(const std::string& path, const Quad& q, Color tint) {
  const SpriteLibrary::Source* src = SpriteLibrary::Instance().Find(path);
  if (!src) return;
  // Only the magnitude counts here; a negative size becomes a flip further down.
  int w = static_cast<int>(std::lround(std::fabs(q.size.x) * view_.scale));
  int h = static_cast<int>(std::lround(std::fabs(q.size.y) * view_.scale));
  if (w <= 0 || h <= 0 || tint.a <= 0) return;
  Vec2 c = view_.ToOutput(q.center);
  // Off-screen sprites are neither rasterised nor drawn.
  float reach = 0.5f * std::sqrt(static_cast<float>(w) * w + static_cast<float>(h) * h);
  RectF vp = view_.Viewport();
  // `reach` is half the diagonal, so the test holds at any rotation: a 300 x 400 sprite reaches
  // 250 pixels from its centre.
  if (c.x + reach < vp.x || c.y + reach < vp.y || c.x - reach > vp.xMax() || c.y - reach > vp.yMax()) return;
  // A negative size mirrors the sprite, and together with the flip flag it cancels out: flipX with
  // a width of -50 draws unflipped.
  const bool flipX = q.flipX != (q.size.x < 0), flipY = q.flipY != (q.size.y < 0);
  // Larger than the screen: only the part in view is ever rasterised.
  if ((w > vp.w + 0.5f || h > vp.h + 0.5f) && std::fabs(NormalizeAngle(q.rotation)) < 0.01f && !flipX && !flipY) {
    SpriteTiled(*src, c, w, h, tint);
    return;
  }
  // Oversized sprites that are turned or flipped also come here and are rasterised whole.
  const TextureCache::Entry* e = cache_.Sprite(*src, w, h);
  if (!e) return;
  // Read straight after the lookup it belongs to, and copied because Blit may call the cache again
  // while using it.
  std::string key = cache_.lastKey;
  Blit(*e, key, c, w, h, q.rotation, flipX, flipY, tint);
}

void Painter::SpriteTiled(const SpriteLibrary::Source& src, Vec2 c, int w, int h, Color tint) {
  SDL_Color t = ToSdl(tint);
  if (t.a == 0) return;
  // Placed as a whole upright blit would be, so the tiles' pixels land where
  // the whole raster's would.
  const int left = static_cast<int>(std::lround(c.x - w * 0.5f));
  const int top = static_cast<int>(std::lround(c.y - h * 0.5f));
  const auto [rw, rh] = cache_.TiledSize(src, w, h);
  // Under a narrow clip only the tiles touching that clip are asked for, not all those on screen.
  RectF seen = clips_.empty() ? view_.Viewport() : clips_.back();
  const int kTile = TextureCache::kTile;
  // Edge of tile i on screen; scaled when the raster is a size step away.
  auto edgeX = [&, rw = rw](int i) {
    // Neighbouring tiles take their shared edge from the same call, so rounding leaves no gap or
    // overlap. If kTile were 256, a raster 1000 wide drawn 1100 wide would have edge 1 at 282 and
    // its last edge, capped at the raster's width, at exactly 1100.
    return left + static_cast<int>(std::lround(double(std::min(i * kTile, rw)) * w / rw));
  };
  auto edgeY = [&, rh = rh](int j) {
    return top + static_cast<int>(std::lround(double(std::min(j * kTile, rh)) * h / rh));
  };
  // Rounded up, so the last column and row may be only partly filled.
  const int cols = (rw + kTile - 1) / kTile, rows = (rh + kTile - 1) / kTile;
  for (int j = 0; j < rows; ++j) {
    const int y0 = edgeY(j), y1 = edgeY(j + 1);
    if (y1 <= seen.y || y0 >= seen.yMax()) continue;
    for (int i = 0; i < cols; ++i) {
      const int x0 = edgeX(i), x1 = edgeX(i + 1);
      if (x1 <= seen.x || x0 >= seen.xMax()) continue;
      const TextureCache::Entry* e = cache_.SpriteTile(src, rw, rh, i, j);
      // A tile that cannot be made leaves a hole; the others are still drawn.
      if (!e) continue;
      SDL_SetTextureColorMod(e->tex, t.r, t.g, t.b);
      SDL_SetTextureAlphaMod(e->tex, t.a);
      SDL_SetTextureBlendMode(e->tex, e->opaque && t.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
      SDL_RenderCopy(r(), e->tex, nullptr, &dst);
      ++draws_;
    }
  }
}

void Painter::Solid(const Quad& q, Color color) {
  int w = static_cast<int>(std::lround(std::fabs(q.size.x) * view_.scale));
  int h = static_cast<int>(std::lround(std::fabs(q.size.y) * view_.scale));
  if (w <= 0 || h <= 0 || color.a <= 0) return;
  Vec2 c = view_.ToOutput(q.center);
  // An opaque upright rectangle is filled directly and needs no raster.
  if (std::fabs(NormalizeAngle(q.rotation)) < 0.01f && color.a >= 1.0f) {
    SDL_Color s = ToSdl(color);
    SDL_Rect d{static_cast<int>(std::lround(c.x - w * 0.5f)), static_cast<int>(std::lround(c.y - h * 0.5f)), w, h};
    SDL_SetRenderDrawBlendMode(r(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r(), s.r, s.g, s.b, 255);
    SDL_RenderFillRect(r(), &d);
    ++draws_;
    return;
  }
  // The raster is made opaque and the alpha is passed to Blit as tint, so a fading rectangle keeps
  // using one raster.
  SDL_Color s = ToSdl({color.r, color.g, color.b, 1});
  const TextureCache::Entry* e = cache_.Solid(w, h, s);
  if (!e) return;
  std::string key = cache_.lastKey;
  Blit(*e, key, c, w, h, q.rotation, false, false, {1, 1, 1, color.a});
}

// `origin` depends on the method. Horizontal: 1 is the right side, else left. Vertical: 1 is the
// top, else bottom. Radial360: 0 to 3 are bottom, right, top and left. `clockwise` matters only
// for the radial sweep.
void Painter::Filled(const std::string& path, const Quad& q, Color tint, FillMethod method, float amount, int origin,
                     bool clockwise) {
  amount = Clamp01(amount);
  if (method == FillMethod::None || amount >= 1.0f) {
    // An empty path means a plain rectangle in the tint colour.
    if (path.empty()) Solid(q, tint);
    else Sprite(path, q, tint);
    return;
  }
  if (amount <= 0) return;
  int w = static_cast<int>(std::lround(std::fabs(q.size.x) * view_.scale));
  int h = static_cast<int>(std::lround(std::fabs(q.size.y) * view_.scale));
  if (w <= 0 || h <= 0 || tint.a <= 0) return;
  const TextureCache::Entry* e = nullptr;
  if (!path.empty()) {
    const SpriteLibrary::Source* src = SpriteLibrary::Instance().Find(path);
    if (!src) return;
    e = cache_.Sprite(*src, w, h);
  } else {
    e = cache_.Solid(w, h, ToSdl({tint.r, tint.g, tint.b, 1}));
    // The colour is already in the raster; leaving it in the tint would apply it twice.
    tint = {1, 1, 1, tint.a};
  }
  if (!e) return;
  Vec2 c = view_.ToOutput(q.center);

  if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
    bool horiz = method == FillMethod::Horizontal;
    // In texture pixels, then in output pixels; the kept part hugs the origin side.
    SDL_Rect src{0, 0, e->w, e->h};
    float partW = static_cast<float>(w), partH = static_cast<float>(h);
    Vec2 offset;
    if (horiz) {
      // At least one texture pixel is kept, since a tiny amount would round to an empty source.
      src.w = std::max(1, static_cast<int>(std::lround(e->w * amount)));
      if (origin == 1) src.x = e->w - src.w;
      partW = w * amount;
      // Moves the centre so that the origin edge stays put. Width 200 at amount 0.25 from the
      // left: the part is 50 wide and the offset is -75, so its left edge is still 100 left of the
      // box centre.
      offset.x = (origin == 1 ? 1 : -1) * (w - partW) * 0.5f;
    } else {
      src.h = std::max(1, static_cast<int>(std::lround(e->h * amount)));
      if (origin != 1) src.y = e->h - src.h;  // origin 0: grows up from the bottom
      partH = h * amount;
      // Screen y points down, so the signs are the reverse of the horizontal case: a bottom origin
      // moves the centre down.
      offset.y = (origin == 1 ? -1 : 1) * (h - partH) * 0.5f;
    }
    // The offset turns with the quad, or the kept part would drift off its side when rotated.
    Vec2 pc = c + TurnOnScreen(offset, q.rotation);
    // Passing src keeps Blit away from the turned copies, so the key is not used here.
    Blit(*e, "", pc, static_cast<int>(std::lround(partW)), static_cast<int>(std::lround(partH)), q.rotation, false,
         false, tint, &src);
    return;
  }

  // Radial: a fan from the centre sweeping `amount` of a turn from the origin
  // side, with its rim on the rectangle's edge. 64 steps hit the corners exactly.
  const Vec2 starts[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};  // bottom, right, top, left (y down)
  Vec2 s0 = starts[std::clamp(origin, 0, 3)];
  float a0 = std::atan2(s0.y, s0.x);
  float sweep = amount * 2 * kPi * (clockwise ? 1.0f : -1.0f);  // +angle is clockwise with y down
  constexpr int kSteps = 64;
  // Steps grow with the sweep: a quarter turn takes 16 steps of 5.625 degrees and meets the corner
  // at step 8.
  int n = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (2 * kPi) * kSteps)));
  std::vector<SDL_Vertex> verts;
  std::vector<int> idx;
  SDL_Color col = ToSdl(tint);
  // u and v serve both as the texture coordinate and as the position across the box, so the
  // picture stays in place while the fan uncovers it.
  auto vertex = [&](float u, float v) {
    Vec2 local{(u - 0.5f) * w, (v - 0.5f) * h};
    Vec2 p = c + TurnOnScreen(local, q.rotation);
    verts.push_back(SDL_Vertex{{p.x, p.y}, col, {u, v}});
  };
  // The centre must be vertex 0, because every triangle below starts there.
  vertex(0.5f, 0.5f);
  for (int i = 0; i <= n; ++i) {
    float a = a0 + sweep * static_cast<float>(i) / static_cast<float>(n);
    float dx = std::cos(a), dy = std::sin(a);
    float m = std::max(std::fabs(dx), std::fabs(dy));
    // Dividing by the larger component pushes the point from the circle out to the square's edge.
    // At 45 degrees both parts become 1, which is the corner (1, 1).
    vertex(0.5f + 0.5f * dx / m, 0.5f + 0.5f * dy / m);
    // Rim point i is vertex i + 1, so this joins the centre, the previous rim point and the new
    // one. The first rim point has no predecessor and adds no triangle.
    if (i > 0) idx.insert(idx.end(), {0, i, i + 1});
  }
  // The tint travels in the vertex colours, and modulation left by an earlier Blit would multiply
  // with it.
  SDL_SetTextureColorMod(e->tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(e->tex, 255);
  SDL_RenderGeometry(r(), e->tex, verts.data(), static_cast<int>(verts.size()), idx.data(),
                     static_cast<int>(idx.size()));
  ++draws_;
}

void Painter::Text(const std::string& text, const TextStyle& style, const Quad& box) {
  if (text.empty() || style.color.a <= 0 || style.scale == 0) return;
  // The font is opened at its size on the output, so glyphs are drawn at final size rather than
  // stretched.
  int px = static_cast<int>(std::lround(style.fontSize * std::fabs(style.scale) * view_.scale));
  if (px <= 0) return;
  TTF_Font* font = Fonts::Get(px, style.bold);
  if (!font) return;
  int boxW = static_cast<int>(std::lround(std::fabs(box.size.x) * view_.scale));
  int boxH = static_cast<int>(std::lround(std::fabs(box.size.y) * view_.scale));
  int wrap = style.wrap ? boxW : 0;
  int hAlign = HorizontalOf(style.anchor), vAlign = VerticalOf(style.anchor);
  // Alpha stays out of the raster and the key, so fading text reuses one block.
  SDL_Color col = ToSdl({style.color.r, style.color.g, style.color.b, 1});
  char head[96];
  // The key carries the settings that shape the pixels. Vertical alignment is absent because it
  // only moves the finished block. The \x1f marks where the settings end and the text begins.
  std::snprintf(head, sizeof head, "T%d:%d:%d:%d:%02x%02x%02x:%.3f\x1f", style.bold ? 1 : 0, px, wrap, hAlign, col.r,
                col.g, col.b, style.lineSpacing);
  std::string key = head + text;
  // Layout and rendering sit in the callback so that a block already in the cache needs neither.
  const TextureCache::Entry* e = cache_.Made(key, [&] {
    TextLines lines = LayoutText(font, text, wrap, style.lineSpacing);
    return RenderTextLines(font, lines, hAlign, col);
  });
  if (!e) return;
  // The block's centre relative to the box centre, before turning.
  Vec2 offset;
  // Left-aligned, a block 80 wide in a box 200 wide gets -60, which makes the left edges meet. A
  // block larger than its box spills over the opposite side, or both sides when centred.
  offset.x = hAlign == 0 ? (e->w - boxW) * 0.5f : hAlign == 2 ? (boxW - e->w) * 0.5f : 0;
  offset.y = vAlign == 0 ? (e->h - boxH) * 0.5f : vAlign == 2 ? (boxH - e->h) * 0.5f : 0;
  Vec2 c = view_.ToOutput(box.center) + TurnOnScreen(offset, box.rotation);
  Blit(*e, key, c, e->w, e->h, box.rotation, false, false, {1, 1, 1, style.color.a});
}

Vec2 MeasureText(const std::string& text, const TextStyle& style, float wrapWidth) {
  // No view scale is applied, so the result is in reference pixels. Text lays out at output size,
  // so its block can differ slightly from this measure once scaled.
  int px = static_cast<int>(std::lround(style.fontSize * std::fabs(style.scale)));
  TTF_Font* font = px > 0 ? Fonts::Get(px, style.bold) : nullptr;
  // Empty text and a font that cannot be opened both measure as zero.
  if (!font || text.empty()) return {};
  TextLines lines = LayoutText(font, text, static_cast<int>(std::lround(wrapWidth)), style.lineSpacing);
  return {static_cast<float>(lines.width), static_cast<float>(lines.height)};
}

}  // namespace eng
