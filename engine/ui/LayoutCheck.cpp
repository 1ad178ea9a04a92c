#include "engine/ui/LayoutCheck.h"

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
  return faults;
}

}  // namespace eng
