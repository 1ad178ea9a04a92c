#pragma once
#include "engine/content/Template.h"
#include "engine/core/Engine.h"

namespace eng {
class Rigidbody2D;
}

namespace grumo {

using namespace eng;

// A thorn of the hedgehog: it shoots out along its direction, speeding up
// to a brisk pace, and is removed with a hit spark at the first thing it
// strikes, other tools excepted.
class CBulletSubHedgehog : public Component {
  ENG_COMPONENT(CBulletSubHedgehog)
 public:
  TemplateRef _attackEffectPrefab;
  Vec2 direction;
  Ref<Rigidbody2D> rigidbody;
  float throwPower = 0;

  void Awake() override;
  void Start() override;
  void FixedUpdate(float dt) override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  // Removes this thorn, counting its hedgehog down (once per thorn).
  void DestroyBullet();
  // A thorn that runs out of time just goes; its spark is for hits.
  void BulletDestroyEffect() {}

 private:
  static void Reflect(TypeBuilder<CBulletSubHedgehog>& t);
};

}  // namespace grumo
