#pragma once
#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"

namespace eng {

// A plain text label in its rect: NanumGothic at fontSize reference pixels,
// Korean and English mixed freely, '\n' breaks lines, long lines wrap at the
// rect's width unless wrap is off. Labels do not take presses unless
// raycastTarget is set.
class Text : public Graphic {
  ENG_COMPONENT(Text)
 public:
  Text();
  const std::string& text() const { return text_; }
  void SetText(std::string t) { text_ = std::move(t); }
  float fontSize() const { return fontSize_; }
  void SetFontSize(float s) { fontSize_ = s; }
  bool bold() const { return bold_; }
  void SetBold(bool b) { bold_ = b; }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  bool wrap() const { return wrap_; }
  void SetWrap(bool w) { wrap_ = w; }

  TextStyle Style() const;
  // Size of the laid-out text in reference pixels (wrapped at the rect width).
  Vec2 PreferredSize() const;
  void DrawUi(Painter& painter, const Quad& screen) override;

 private:
  static void Reflect(TypeBuilder<Text>& t);
  std::string text_;
  float fontSize_ = 28;
  bool bold_ = false;
  TextAnchor alignment_ = TextAnchor::MiddleCenter;
  bool wrap_ = true;
  float lineSpacing_ = 1;
};

}  // namespace eng
