#pragma once
#include "engine/render/Renderer2D.h"

namespace grumo {

using namespace eng;

// Draws the UI images of its own object in the world, `size` world units
// large before the object's scale, so a unit's hit-point gauge is a plain
// Image (with its fill amount) that floats with the unit.
class CWorldImage : public Renderer2D {
  ENG_COMPONENT(CWorldImage)
 public:
  Vec2 size{1, 0.2f};

  void Draw(Painter& painter, const CameraView& view) override;
  Vec2 BoundsSize() const override;

 private:
  static void Reflect(TypeBuilder<CWorldImage>& t);
};

}  // namespace grumo
