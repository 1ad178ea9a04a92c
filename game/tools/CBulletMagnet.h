#pragma once
#include <vector>

#include "engine/core/Engine.h"

namespace eng {
class Animator;
class Collider2D;
class Rigidbody2D;
class WorldText;
}  // namespace eng

namespace grumo {

using namespace eng;

class CBulletLevelRedius;

// The magnet: lands, counts down, then draws every loose unit, hanging
// object and falling block within its level's radius to its centre for as
// long as it lasts. What it holds takes no falling damage; when the magnet
// ends, falling damage comes back on for every unit in the stage.
class CBulletMagnet : public Component {
  ENG_COMPONENT(CBulletMagnet)
 public:
  std::vector<Ref<Collider2D>> colliders;
  Vec2 _customGravity;
  Ref<Animator> _animator;  // on the child "BulletImage"; its bool "OnGravity"
  Ref<Rigidbody2D> _rigidbody2d;
  Ref<WorldText> _remineTimeText;
  int _delayTime = 2;
  Ref<CBulletLevelRedius> _bulletLevelRedius;
  Handle<GameObject> _gravityRange;  // the ring that shows the pull area
  float _radius = 0;
  bool _gravityOn = false;

  void Awake() override;
  void Start() override;
  void FixedUpdate(float dt) override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  // One step of the pull (nothing before it is switched on).
  void OnGravity();
  // Falling damage back on for every unit and falling block in the stage.
  void GravityDamageOn();
  // The turn-end button: falling damage back on, then the magnet goes.
  void BulletTurnEnd();
  void BulletDestroyEffect();
  std::string CheckBuiltContent() const override;

 private:
  static void Reflect(TypeBuilder<CBulletMagnet>& t);
  Routine SwitchOn();
  Routine CountDown();
  Routine RestoreDamage();
};

}  // namespace grumo
