/*
 * Builds one TextStyle from the label's fields and uses it for both measuring and drawing, so the
 * two share font size, wrapping and line spacing.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

ENG_REGISTER(Text)

void Text::Reflect(TypeBuilder<Text>& t) {
  t.base<Graphic>()
      .accessor<std::string>(
          "text", [](const Text& x) { return x.text(); }, [](Text& x, const std::string& s) { x.SetText(s); })
      .field("fontSize", &Text::fontSize_)
      .field("bold", &Text::bold_)
      .field("alignment", &Text::alignment_)
      .field("wrap", &Text::wrap_)
      .field("lineSpacing", &Text::lineSpacing_)
      .property("preferredSize", [](const Text& x) { return x.PreferredSize(); });
}

Text::Text() {
  color_ = {0.196f, 0.196f, 0.196f, 1};
  raycastTarget_ = false;
}

TextStyle Text::Style() const {
  TextStyle st;
  st.fontSize = fontSize_;
  st.bold = bold_;
  st.anchor = alignment_;
  st.wrap = wrap_;
  st.lineSpacing = lineSpacing_;
  // The tint is multiplied in here, so color_ itself keeps its untinted value.
  st.color = color_ * tint_;
  return st;
}

Vec2 Text::PreferredSize() const {
  RectTransform* rt = rectTransform();
  // Width 0 stands for no wrapping, used when wrap is off or there is no rect.
  float wrapWidth = wrap_ && rt ? rt->rect().w : 0;
  return MeasureText(text_, Style(), wrapWidth);
}

void Text::DrawUi(Painter& painter, const Quad& screen) {
  TextStyle st = Style();
  // The sign is dropped: a label mirrored with scale y = -2 draws at scale 2.
  st.scale = std::fabs(transform()->lossyScale().y);
  painter.Text(text_, st, screen);
}

}  // namespace eng
