#pragma once
#include "engine/core/Component.h"
#include "engine/render/CameraView.h"

namespace eng {

class Painter;

// Something drawn in the world through the main camera. Lower sorting orders
// are drawn first; ties go to the farther object (larger z), then to the
// older one.
class Renderer2D : public Component {
  ENG_COMPONENT(Renderer2D)
 public:
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int o) { sortingOrder_ = o; }

  virtual void Draw(Painter& painter, const CameraView& view) = 0;
  // World-space centre and size of what is drawn (zero size when nothing).
  virtual Vec2 BoundsCenter() const;
  virtual Vec2 BoundsSize() const { return {}; }

  void OnEnable() override;
  void OnDisable() override;

  long long drawSeq() const { return drawSeq_; }

 private:
  friend class RenderSystem;
  static void Reflect(TypeBuilder<Renderer2D>& t);
  int sortingOrder_ = 0;
  long long drawSeq_ = 0;
  int registryIndex_ = -1;
};

}  // namespace eng
