#pragma once
#include "engine/content/Template.h"
#include "engine/core/Engine.h"

namespace eng {
class Animator;
}

namespace grumo {

using namespace eng;

// The ball: a bouncy projectile that rings ("Ting") on every contact.
class CBulletBall : public Component {
  ENG_COMPONENT(CBulletBall)
 public:
  Ref<Animator> _animator;
  TemplateRef _ballPiece;

  void Awake() override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  void BulletDestroyEffect();

 private:
  static void Reflect(TypeBuilder<CBulletBall>& t);
};

}  // namespace grumo
