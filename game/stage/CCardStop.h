#pragma once
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// On a tool card: holds the card still once it has risen above the card
// manager's stop height.
class CCardStop : public Component {
  ENG_COMPONENT(CCardStop)
 public:
  Handle<GameObject> cardStopPos;

  void Awake() override;
  void Update(float dt) override;

 private:
  static void Reflect(TypeBuilder<CCardStop>& t);
};

}  // namespace grumo
