#include "engine/ui/LayoutCheck.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {

constexpr float kScreenW = 720, kScreenH = 1280;

std::string Rect(const RectF& r) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.0f,%.0f %.0fx%.0f)", r.x, r.y, r.w, r.h);
  return buf;
}

bool Visible(const Graphic& g) { return g.isActiveAndEnabled() && g.color().a * g.tint().a > 0.05f; }

// The picture a label sits on: the nearest ancestor drawing a visible image.
const Image* FrameOf(const GameObject& o) {
  for (Transform* t = o.transform().parent(); t; t = t->parent())
    if (const Image* img = t->gameObject()->GetComponent<Image>(); img && Visible(*img)) return img;
  return nullptr;
}

const RectMask2D* MaskOf(const GameObject& o) {
  for (Transform* t = o.transform().parent(); t; t = t->parent())
    if (const RectMask2D* m = t->gameObject()->GetComponent<RectMask2D>(); m && m->isActiveAndEnabled()) return m;
  return nullptr;
}

bool UnderCanvas(const GameObject& o) {
  for (const Transform* t = &o.transform(); t; t = t->parent())
    if (const Canvas* c = t->gameObject()->GetComponent<Canvas>()) return c->isActiveAndEnabled();
  return false;
}

bool Inside(const RectF& inner, const RectF& outer, float margin) {
  return inner.x >= outer.x + margin - 0.5f && inner.y >= outer.y + margin - 0.5f &&
         inner.xMax() <= outer.xMax() - margin + 0.5f && inner.yMax() <= outer.yMax() - margin + 0.5f;
}

RectF Bounds(const Component& c) {
  const RectTransform* rt = c.gameObject()->GetComponent<RectTransform>();
  return rt ? rt->ScreenBounds() : RectF{};
}

// The part of a frame inside its picture's own border, as the picture states it.
RectF ContentOf(const Image& frame) {
  RectF r = Bounds(frame);
  const SpriteLibrary::Source* src =
      frame.sprite().path.empty() ? nullptr : SpriteLibrary::Instance().Find(frame.sprite().path);
  if (!src || src->naturalSize.x <= 0 || src->naturalSize.y <= 0) return r;
  float sx = r.w / src->naturalSize.x, sy = r.h / src->naturalSize.y;
  const float* in = src->content;
  return {r.x + in[0] * sx, r.y + in[1] * sy, r.w - (in[0] + in[2]) * sx, r.h - (in[1] + in[3]) * sy};
}

// Where an image's whole picture lands: its rect, or fitted inside it when
// it keeps its aspect.
RectF PictureRect(const Image& img) {
  RectF r = Bounds(img);
  if (img.preserveAspect() && !img.sprite().empty())
    if (auto natural = SpriteLibrary::Instance().NaturalSize(img.sprite().path);
        natural && natural->x > 0 && natural->y > 0) {
      float k = std::min(r.w / natural->x, r.h / natural->y);
      Vec2 c = r.center();
      r = {c.x - natural->x * k * 0.5f, c.y - natural->y * k * 0.5f, natural->x * k, natural->y * k};
    }
  return r;
}

// The part of the picture a straight fill shows (radial fills keep it whole).
RectF FilledPart(const Image& img, const RectF& r) {
  if (img.fillMethod() == FillMethod::None || img.fillAmount() >= 1) return r;
  if (img.fillAmount() <= 0) return {};
  float a = img.fillAmount();
  if (img.fillMethod() == FillMethod::Horizontal)
    return {img.fillOrigin() == 1 ? r.xMax() - r.w * a : r.x, r.y, r.w * a, r.h};
  if (img.fillMethod() == FillMethod::Vertical)  // screen y points down: origin 0 is the bottom
    return {r.x, img.fillOrigin() == 1 ? r.y : r.yMax() - r.h * a, r.w, r.h * a};
  return r;
}

// Whether the picture paints anything you would see inside `area` (a part of
// `picture`): sprites are rastered there, so their clear margins (a dish
// drawn inside a square) cover nothing.
bool PaintsOver(const Image& img, const RectF& picture, const RectF& area) {
  constexpr float kSeen = 0.25f;
  if (img.sprite().empty()) return true;  // a block of its colour
  const SpriteLibrary::Source* src = SpriteLibrary::Instance().Find(img.sprite().path);
  int w = static_cast<int>(std::lround(picture.w)), h = static_cast<int>(std::lround(picture.h));
  if (!src || w <= 0 || h <= 0) return false;  // not drawn either
  SDL_Rect region{static_cast<int>(std::floor(area.x - picture.x)), static_cast<int>(std::floor(area.y - picture.y)),
                  static_cast<int>(std::ceil(area.w)), static_cast<int>(std::ceil(area.h))};
  region.x = std::clamp(region.x, 0, w - 1);
  region.y = std::clamp(region.y, 0, h - 1);
  region.w = std::clamp(region.w, 1, w - region.x);
  region.h = std::clamp(region.h, 1, h - region.y);
  SDL_Surface* raster = SpriteLibrary::Instance().Rasterise(*src, w, h, &region);
  if (!raster) return false;
  const float alpha = img.color().a * img.tint().a;
  bool seen = false;
  SDL_LockSurface(raster);
  for (int y = 0; y < raster->h && !seen; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(raster->pixels) + y * raster->pitch);
    for (int x = 0; x < raster->w && !seen; ++x) seen = static_cast<float>(row[x] >> 24) / 255.0f * alpha >= kSeen;
  }
  SDL_UnlockSurface(raster);
  SDL_FreeSurface(raster);
  return seen;
}

bool IsAncestor(const GameObject& maybe, const GameObject& o) {
  for (const Transform* t = &o.transform(); t; t = t->parent())
    if (t->gameObject() == &maybe) return true;
  return false;
}

// What a label is laid out on: the picture it sits on, or for a label on no
// picture the part of the screen it belongs to (the child of the root canvas
// it sits under).
const GameObject* ScopeOf(const GameObject& label) {
  if (const Image* frame = FrameOf(label)) return frame->gameObject();
  const Transform* t = &label.transform();
  while (t->parent() && t->parent()->parent()) t = t->parent();
  return t->gameObject();
}

bool Covers(const RectF& outer, const RectF& inner) {
  return outer.x <= inner.x + 0.5f && outer.y <= inner.y + 0.5f && outer.xMax() >= inner.xMax() - 0.5f &&
         outer.yMax() >= inner.yMax() - 0.5f;
}

// Labels with a picture painted over their text: the first such picture each.
// A picture from outside what the label is laid out on, drawn over the label
// whole (a window and its dim over the HUD, a pop-up over another), hides it
// on purpose; a picture laid out on the same frame, or one that cuts through
// the text, is a fault.
void FindCovered(Engine& engine, std::vector<LayoutFault>& faults) {
  struct Label {
    const Text* text;
    RectF box;  // the part of its text its masks let through
    const GameObject* scope;
    bool done = false;
  };
  std::vector<Label> labels;  // in painting order
  engine.EnsureSubsystem<UiSystem>().ForEachDrawn([&](Graphic& g, const RectF& clip) {
    if (!Visible(g)) return;
    if (const Text* text = dynamic_cast<const Text*>(&g)) {
      RectF box = RectF::Intersect(LaidOutTextBox(*text), clip);
      if (box.w > 1 && box.h > 1) labels.push_back({text, box, ScopeOf(*text->gameObject())});
      return;
    }
    const Image* img = dynamic_cast<const Image*>(&g);
    if (!img) return;
    const RectF picture = PictureRect(*img);
    RectF painted = RectF::Intersect(FilledPart(*img, picture), clip);
    if (painted.w <= 1 || painted.h <= 1) return;
    for (Label& l : labels) {
      // A label's own frame and its own object's picture sit under it by design.
      if (l.done || IsAncestor(*img->gameObject(), *l.text->gameObject())) continue;
      RectF both = RectF::Intersect(l.box, painted);
      if (both.w <= 1 || both.h <= 1 || !PaintsOver(*img, picture, both)) continue;
      l.done = true;  // hidden or covered: later pictures tell nothing more
      if (IsAncestor(*l.scope, *img->gameObject()) || !Covers(painted, l.box))
        faults.push_back({l.text->gameObject()->Path(), img->gameObject()->Path(), "covered by", l.box, painted});
    }
  });
}

}  // namespace

std::string LayoutFault::Describe() const {
  return text + " " + Rect(box) + " " + what + " " + other + " " + Rect(otherBox);
}

RectF LaidOutTextBox(const Text& text) {
  const RectTransform* rt = text.rectTransform();
  if (!rt || text.text().empty()) return {};
  RectF r = rt->ScreenBounds();
  TextStyle st = text.Style();
  st.scale = std::fabs(text.transform()->lossyScale().y);
  Vec2 size = MeasureText(text.text(), st, st.wrap ? r.w : 0);
  if (size.x <= 0 || size.y <= 0) return {};
  int h = HorizontalOf(st.anchor), v = VerticalOf(st.anchor);
  float x = h == 0 ? r.x : h == 2 ? r.xMax() - size.x : r.x + (r.w - size.x) * 0.5f;
  float y = v == 0 ? r.y : v == 2 ? r.yMax() - size.y : r.y + (r.h - size.y) * 0.5f;
  return {x, y, size.x, size.y};
}

std::vector<LayoutFault> CheckTextLayout(Engine& engine, float margin) {
  struct Label {
    const Text* text;
    RectF box;
  };
  std::vector<LayoutFault> faults;
  std::map<const void*, std::vector<Label>> byFrame;  // the screen is the null frame
  const RectF screen{0, 0, kScreenW, kScreenH};
  for (GameObject* o : engine.Objects()) {
    const Text* text = o->GetComponent<Text>();
    if (!text || !Visible(*text) || !UnderCanvas(*o)) continue;
    RectF box = LaidOutTextBox(*text);
    if (box.w <= 0) continue;
    const Image* frame = FrameOf(*o);
    RectF frameBox = frame ? ContentOf(*frame) : screen;
    if (const RectMask2D* mask = MaskOf(*o)) {
      if (!Inside(frame ? Bounds(*frame) : box, Bounds(*mask), 0)) continue;  // scrolled partly out of its list
    }
    if (!Inside(box, frameBox, frame ? margin : 0) || (frame && !Inside(box, screen, 0)))
      faults.push_back(
          {o->Path(), frame ? frame->gameObject()->Path() : "the screen", "leaves its frame", box, frameBox});
    byFrame[frame].push_back({text, box});
  }
  for (auto& [frame, labels] : byFrame)
    for (size_t i = 0; i < labels.size(); ++i)
      for (size_t j = i + 1; j < labels.size(); ++j) {
        RectF both = RectF::Intersect(labels[i].box, labels[j].box);
        if (both.w > 1 && both.h > 1)
          faults.push_back({labels[i].text->gameObject()->Path(), labels[j].text->gameObject()->Path(), "overlaps",
                            labels[i].box, labels[j].box});
      }
  FindCovered(engine, faults);
  return faults;
}

}  // namespace eng
