#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace grumo {

using namespace eng;

// A balloon that floats for `_destroyTime` seconds in one of its looks, then
// pops: no more collisions, it falls, and is gone a second later.
class CBalloon : public Component {
  ENG_COMPONENT(CBalloon)
 public:
  Ref<Animator> _animator;
  std::vector<Handle<GameObject>> _balloons;  // look variants
  Ref<Rigidbody2D> _rigidbody2d;
  float _destroyTime = 5;
  int randomNum = 0;  // the look shown

  void Start() override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  std::string CheckContent() const override;

 private:
  static void Reflect(TypeBuilder<CBalloon>& t);
  Routine Pop();
};

}  // namespace grumo
