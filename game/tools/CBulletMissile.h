#pragma once
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Engine.h"

namespace eng {
class Collider2D;
class Rigidbody2D;
}  // namespace eng

namespace grumo {

using namespace eng;

class CBulletLevelExplosion;

// The missile: flies nose first and blasts at its first contact with almost
// anything, and goes with it.
class CBulletMissile : public Component {
  ENG_COMPONENT(CBulletMissile)
 public:
  TemplateRef _missilePiece;
  Handle<GameObject> _image;  // drawn pointing up: its up follows the flight
  Ref<CBulletLevelExplosion> _bulletLevelExplosion;
  std::vector<Ref<Collider2D>> colliders;
  Vec2 explosionDir;
  Ref<Rigidbody2D> _rigidbody2d;
  float radius = 5;
  int explosionDamage = 0;
  int objectDamage = 2;

  void Awake() override;
  void Start() override;
  void FixedUpdate(float dt) override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  // The blast at the missile's position.
  void MissileExplosion();
  void BulletDestroyEffect();
  std::string CheckContent() const override;
  std::string CheckBuiltContent() const override;

 private:
  static void Reflect(TypeBuilder<CBulletMissile>& t);
};

}  // namespace grumo
