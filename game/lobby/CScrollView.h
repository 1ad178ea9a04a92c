#pragma once
#include "engine/core/Engine.h"
#include "engine/ui/ScrollRect.h"

namespace grumo {

using namespace eng;

// Sizes the content area of the scroll list on its object.
class CScrollView : public Component {
  ENG_COMPONENT(CScrollView)
 public:
  Handle<ScrollRect> scrollRect;

  void Start() override;
  void SetContentSize();

 private:
  static void Reflect(TypeBuilder<CScrollView>& t);
};

}  // namespace grumo
