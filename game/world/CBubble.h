#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace grumo {

using namespace eng;

// A bubble that floats for `_destroyTime` seconds, then pops: no more
// collisions, it drifts upward, and is gone a second later.
class CBubble : public Component {
  ENG_COMPONENT(CBubble)
 public:
  Ref<Animator> _animator;
  Ref<Collider2D> _movingCollider2d;
  Ref<Rigidbody2D> _rigidbody2d;
  float _destroyTime = 5;

  void Start() override;
  void OnCollisionEnter2D(const Collision2D& c) override;

 private:
  static void Reflect(TypeBuilder<CBubble>& t);
  Routine Pop();
};

}  // namespace grumo
