#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collision2D.h"

namespace grumo {

using namespace eng;

// A switch that every tool hit flips, moving every lid of the stage the other
// way. It gathers the lids once, when it starts.
class CAutoLidSwitch : public Component {
  ENG_COMPONENT(CAutoLidSwitch)
 public:
  Ref<Animator> _animator;
  bool switchOn = false;
  std::vector<Handle<GameObject>> autoLids;

  void Start() override;
  void OnCollisionEnter2D(const Collision2D& c) override;

 private:
  static void Reflect(TypeBuilder<CAutoLidSwitch>& t);
};

}  // namespace grumo
