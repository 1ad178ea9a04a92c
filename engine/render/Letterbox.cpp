/*
 * Fits the reference screen into an output by the smaller of two scales and halves the space left
 * over.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>

namespace eng {

Letterbox Letterbox::Fit(float outputWidth, float outputHeight) {
  Letterbox lb;
  // An empty output keeps scale 1, so ToReference does not divide by zero.
  if (outputWidth <= 0 || outputHeight <= 0) return lb;
  // A 1080 x 2400 output allows 1.5 across and 1.875 down; 1.5 wins, the screen is 1920 high and
  // offsetY is 240.
  lb.scale = std::min(outputWidth / kReferenceWidth, outputHeight / kReferenceHeight);
  lb.offsetX = (outputWidth - kReferenceWidth * lb.scale) * 0.5f;
  lb.offsetY = (outputHeight - kReferenceHeight * lb.scale) * 0.5f;
  return lb;
}

}  // namespace eng
