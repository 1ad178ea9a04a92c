#include "game/world/CGrumoScale.h"

namespace grumo {

ENG_REGISTER(CGrumoScale)

void CGrumoScale::Reflect(TypeBuilder<CGrumoScale>& t) {
  t.field("currentScale", &CGrumoScale::currentScale)
      .field("changeScale", &CGrumoScale::changeScale)
      .field("currentScaleVector", &CGrumoScale::currentScaleVector)
      .field("changeSmaller", &CGrumoScale::changeSmaller)
      .field("changeBigger", &CGrumoScale::changeBigger)
      .op("ChangeScaleOn", &CGrumoScale::ChangeScaleOn);
}

void CGrumoScale::ChangeScaleOn(float size) {
  changeBigger = size > 1;
  changeSmaller = !(size > 1);
  changeScale = size;
  currentScale = transform()->localScale().x;
}

void CGrumoScale::Update(float) {
  // Fixed steps per frame: the test comes first, so the last step may pass
  // the target by up to one step.
  bool changed = false;
  if (changeSmaller && currentScale > changeScale) {
    currentScale -= 0.01f;
    changed = true;
  }
  if (changeBigger && currentScale < changeScale) {
    currentScale += 0.005f;
    changed = true;
  }
  if (!changed) return;
  currentScaleVector = {currentScale, currentScale, 0};
  transform()->SetLocalScale({currentScale, currentScale});
}

}  // namespace grumo
