#pragma once
#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace eng {

// An orthographic view of the world onto the reference screen: `size` is half
// the screen height in world units. Screen points are reference pixels with
// the origin top-left and y down; world y points up.
struct CameraView {
  Vec2 position;
  float size = 5;

  float pixelsPerUnit() const { return size > 0 ? kReferenceHeight * 0.5f / size : 0; }
  Vec2 WorldToScreen(Vec2 w) const {
    float ppu = pixelsPerUnit();
    return {kReferenceWidth * 0.5f + (w.x - position.x) * ppu, kReferenceHeight * 0.5f - (w.y - position.y) * ppu};
  }
  Vec2 ScreenToWorld(Vec2 s) const {
    float ppu = pixelsPerUnit();
    if (ppu <= 0) return position;
    return {position.x + (s.x - kReferenceWidth * 0.5f) / ppu, position.y - (s.y - kReferenceHeight * 0.5f) / ppu};
  }
};

}  // namespace eng
