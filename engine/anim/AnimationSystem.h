#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Subsystem.h"

namespace eng {

class Animator;
class Engine;

// Advances every active animator once a frame, after the routines, in the
// order the animators were enabled.
class AnimationSystem : public Subsystem {
 public:
  explicit AnimationSystem(Engine&) {}
  void Animate(float dt) override;

  // Called by an animator as it is enabled.
  void Add(Animator* a);
  size_t size() const { return list_.size(); }

 private:
  std::vector<Handle<Animator>> list_;
};

}  // namespace eng
