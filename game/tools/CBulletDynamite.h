#pragma once
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Engine.h"

namespace eng {
class Collider2D;
class Rigidbody2D;
class WorldText;
}  // namespace eng

namespace grumo {

using namespace eng;

class CBulletLevelExplosion;

// The dynamite: counts its fuse down on a label, sticks to the first block,
// roof, wall, trigger block or lid it touches and blasts when the fuse ends.
// It lies inert after the blast until its removal, which bursts it.
class CBulletDynamite : public Component {
  ENG_COMPONENT(CBulletDynamite)
 public:
  TemplateRef _dynamitePiece;
  Ref<WorldText> _remineTimeText;
  int _delayTime = 3;
  Ref<CBulletLevelExplosion> _bulletLevelExplosion;
  std::vector<Ref<Collider2D>> colliders;
  Vec2 _explosionDir;
  Ref<Rigidbody2D> _rigidbody2d;
  float radius = 1.2f;
  int explosionDamage = 0;
  int objectDamage = 2;

  void Awake() override;
  void Start() override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  // The blast at the dynamite's position.
  void DynamiteExplosion();
  void BulletDestroyEffect();
  std::string CheckContent() const override;
  std::string CheckBuiltContent() const override;

 private:
  static void Reflect(TypeBuilder<CBulletDynamite>& t);
  Routine CountDown();
  Routine Fuse();
};

}  // namespace grumo
