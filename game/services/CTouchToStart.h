#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// The touch-to-start panel: a touch plays the click (when effects are on) and
// loads the lobby.
class CTouchToStart : public Component {
  ENG_COMPONENT(CTouchToStart)
 public:
  Ref<AudioSource> sound;
  int soundOnOff = 1;

  void Start() override;
  void OnPointerDown(const PointerEvent& e) override;

 private:
  static void Reflect(TypeBuilder<CTouchToStart>& t);
};

}  // namespace grumo
