#pragma once
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// The device back key in the lobby: closes the window on top, or asks whether
// to quit when none is open. Acts only on handheld platforms.
class CEscapeKey : public Component {
  ENG_COMPONENT(CEscapeKey)
 public:
  float timer = 0;
  float waitingTime = 0.3f;

  void Update(float dt) override;
  void EscapeKeyTouch();
  void ApplicationQuit();

 private:
  static void Reflect(TypeBuilder<CEscapeKey>& t);
};

}  // namespace grumo
