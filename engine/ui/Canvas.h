#pragma once
#include "engine/core/Component.h"
#include "engine/render/RenderTypes.h"

namespace eng {

// The root of a UI: 720 x 1280 reference pixels drawn over the world. Its
// object is pinned to the screen centre, so its children's world positions are
// reference pixels with the origin bottom-left and y up. Canvases draw in
// ascending sort order; a canvas under another canvas is part of that one.
class Canvas : public Component {
  ENG_COMPONENT(Canvas)
 public:
  int sortOrder() const { return sortOrder_; }
  void SetSortOrder(int o) { sortOrder_ = o; }
  // Its rect in its own space (centred).
  static RectF LocalRect() {
    return {-kReferenceWidth * 0.5f, -kReferenceHeight * 0.5f, static_cast<float>(kReferenceWidth),
            static_cast<float>(kReferenceHeight)};
  }

  void OnEnable() override;
  void OnDisable() override;
  long long seq() const { return seq_; }

 private:
  friend class UiSystem;
  static void Reflect(TypeBuilder<Canvas>& t);
  int sortOrder_ = 0;
  long long seq_ = 0;
};

}  // namespace eng
