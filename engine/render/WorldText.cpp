/*
 * Measures and draws a text label placed by its object's transform. BoundsSize gives its extent in
 * world units, while Draw hands the Painter a pixel font size, the object's scale and an anchor
 * point on screen.
 */
#include "engine/render/WorldText.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"

namespace eng {

ENG_REGISTER(WorldText)

void WorldText::Reflect(TypeBuilder<WorldText>& t) {
  t.base<Renderer2D>()
      .field("text", &WorldText::text_)
      .field("fontSize", &WorldText::fontSize_)
      .field("color", &WorldText::color_)
      .accessor<float>(
          "alpha", [](const WorldText& w) { return w.alpha(); }, [](WorldText& w, float a) { w.SetAlpha(a); })
      .field("anchor", &WorldText::anchor_)
      .field("bold", &WorldText::bold_);
}

Vec2 WorldText::BoundsSize() const {
  TextStyle st;
  st.fontSize = 100;  // measured large, then scaled to world units
  st.bold = bold_;
  Vec2 px = MeasureText(text_, st);
  // The size at font size 100 scales linearly: fontSize_ 0.5 and a y scale of 2 give k = 0.01, so
  // 300 measured pixels become 3 units. fabs keeps a flipped object's bounds positive.
  float k = std::fabs(transform()->lossyScale().y) * fontSize_ / 100.0f;
  return px * k;
}

void WorldText::Draw(Painter& painter, const CameraView& view) {
  if (text_.empty() || color_.a <= 0) return;
  TextStyle st;
  st.fontSize = fontSize_ * view.pixelsPerUnit();
  st.scale = transform()->lossyScale().y;
  st.bold = bold_;
  st.anchor = anchor_;
  st.wrap = false;
  st.color = color_;
  Quad box;
  box.center = view.WorldToScreen(transform()->position());
  box.rotation = transform()->rotation();
  painter.Text(text_, st, box);
}

}  // namespace eng
