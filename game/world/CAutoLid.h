#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// A lid that a switch moves up or down.
class CAutoLid : public Component {
  ENG_COMPONENT(CAutoLid)
 public:
  Ref<Animator> _animator;
  bool _open = false;  // true: up

  void Start() override;
  void LidUpDown();

 private:
  static void Reflect(TypeBuilder<CAutoLid>& t);
};

}  // namespace grumo
