#pragma once
#include "engine/content/AssetTypes.h"
#include "engine/ui/Graphic.h"

namespace eng {

// A sprite stretched over its rect (or fitted inside it with preserveAspect);
// without a sprite, a block of its colour. A fill method shows only
// `fillAmount` of it (gauges): Horizontal from the left (origin 0) or right
// (1), Vertical from the bottom (0) or top (1), Radial360 sweeping from the
// bottom (0), right (1), top (2) or left (3), clockwise unless told otherwise.
class Image : public Graphic {
  ENG_COMPONENT(Image)
 public:
  const SpriteRef& sprite() const { return sprite_; }
  void SetSprite(const SpriteRef& s) { sprite_ = s; }
  void SetSprite(const std::string& path) { sprite_.path = path; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f) { fillAmount_ = Clamp01(f); }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int o) { fillOrigin_ = o; }
  void SetFillClockwise(bool c) { fillClockwise_ = c; }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool p) { preserveAspect_ = p; }

  void DrawUi(Painter& painter, const Quad& screen) override;

 private:
  static void Reflect(TypeBuilder<Image>& t);
  SpriteRef sprite_;
  bool preserveAspect_ = false;
  FillMethod fillMethod_ = FillMethod::None;
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
};

}  // namespace eng
