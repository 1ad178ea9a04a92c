#pragma once
#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace eng {

// Where the 720 x 1280 reference screen sits inside an output of any size:
// scaled to fit, centred, with bars on the sides that do not match.
struct Letterbox {
  float scale = 1;
  float offsetX = 0, offsetY = 0;

  static Letterbox Fit(float outputWidth, float outputHeight);
  static Letterbox Identity() { return {}; }

  Vec2 ToReference(Vec2 output) const { return {(output.x - offsetX) / scale, (output.y - offsetY) / scale}; }
  Vec2 ToOutput(Vec2 reference) const { return {reference.x * scale + offsetX, reference.y * scale + offsetY}; }
  // The reference screen's area in output pixels.
  RectF Viewport() const { return {offsetX, offsetY, kReferenceWidth * scale, kReferenceHeight * scale}; }
  static bool InsideReference(Vec2 reference) {
    return reference.x >= 0 && reference.y >= 0 && reference.x <= kReferenceWidth && reference.y <= kReferenceHeight;
  }
};

}  // namespace eng
