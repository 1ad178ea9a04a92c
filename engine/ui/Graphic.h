#pragma once
#include "engine/core/Component.h"
#include "engine/render/Painter.h"

namespace eng {

class RectTransform;

// Something a canvas draws in its object's rect (Image, Text). A graphic with
// raycastTarget takes presses in its rect, even when fully transparent.
class Graphic : public Component {
  ENG_COMPONENT(Graphic)
 public:
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool r) { raycastTarget_ = r; }
  // Multiplied into the colour when drawn (a button's press tint).
  Color tint() const { return tint_; }
  void SetTint(Color t) { tint_ = t; }

  RectTransform* rectTransform() const;
  virtual void DrawUi(Painter& painter, const Quad& screen) = 0;

 protected:
  static void Reflect(TypeBuilder<Graphic>& t);
  Color color_{1, 1, 1, 1};
  bool raycastTarget_ = true;
  Color tint_{1, 1, 1, 1};
};

}  // namespace eng
