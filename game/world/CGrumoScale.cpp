/*
 * ChangeScaleOn records a target and direction, and Update moves toward it through StepScale,
 * touching the transform only when that returns true.
 */
#include "game/world/CGrumoScale.h"

#include "game/world/ScaleStep.h"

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
  // Starts from the scale now on the object, so a new request during a resize continues without a
  // jump. Only x is read, and Update writes it to both axes.
  currentScale = transform()->localScale().x;
}

void CGrumoScale::Update(float) {
  if (!StepScale(changeSmaller, changeBigger, changeScale, currentScale)) return;
  currentScaleVector = {currentScale, currentScale, 0};
  transform()->SetLocalScale({currentScale, currentScale});
}

}  // namespace grumo
