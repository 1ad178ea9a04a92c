#pragma once
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// On tools that release secondary objects (rock, hedgehog, honeycomb): counts
// the secondary objects still out and ends the turn when the last one goes.
class CBulletMain : public Component {
  ENG_COMPONENT(CBulletMain)
 public:
  int subBulletCount = 0;

  void Start() override;
  // One secondary object is gone; at 0 or below the main tool is removed.
  void SubBulletDestroy();

 private:
  static void Reflect(TypeBuilder<CBulletMain>& t);
};

}  // namespace grumo
