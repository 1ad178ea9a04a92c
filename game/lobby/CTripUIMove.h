#pragma once
#include "game/lobby/CLobbyIconMove.h"

namespace grumo {

// The trip icon's flight to the active destination marker: a straight line
// covered in about a second, swelling from 0.8 to 1.8 at mid-way and back.
class CTripUIMove : public CLobbyIconMove {
  ENG_COMPONENT(CTripUIMove)
 public:
  CTripUIMove() { currentScale = 0.8f; }

  // The scale at height y on the way from startY to endY.
  static float ScaleAt(float y, float startY, float endY);

 protected:
  const char* DestinationTag() const override;
  float ScaleOnTheWay(float y) const override { return ScaleAt(y, startPosY, endPosY); }

 private:
  static void Reflect(TypeBuilder<CTripUIMove>& t) { t.base<CLobbyIconMove>(); }
};

}  // namespace grumo
