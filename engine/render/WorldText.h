#pragma once
#include "engine/render/Renderer2D.h"
#include "engine/render/TextAnchor.h"

namespace eng {

// A label in the world (the countdown on a thrown tool), anchored at its
// object's position. `fontSize` is in world units.
class WorldText : public Renderer2D {
  ENG_COMPONENT(WorldText)
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string t) { text_ = std::move(t); }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  float fontSize() const { return fontSize_; }
  void SetFontSize(float s) { fontSize_ = s; }

  Vec2 BoundsSize() const override;
  void Draw(Painter& painter, const CameraView& view) override;

 private:
  static void Reflect(TypeBuilder<WorldText>& t);
  std::string text_;
  float fontSize_ = 0.5f;
  Color color_{1, 1, 1, 1};
  TextAnchor anchor_ = TextAnchor::MiddleCenter;
  bool bold_ = true;
};

}  // namespace eng
