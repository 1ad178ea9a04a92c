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

// The cola: bounces about, shaking up a little more every second (its
// pictures "CokeImage1", "CokeImage2", ... in turn), and bursts in a wide
// blast when its fuse ends. Inert after the blast until its removal.
class CBulletCoke : public Component {
  ENG_COMPONENT(CBulletCoke)
 public:
  TemplateRef _cokePieceMain;
  TemplateRef _cokePieceSide;
  int _delayTime = 3;
  Ref<CBulletLevelExplosion> _bulletLevelExplosion;
  std::vector<Ref<Collider2D>> colliders;
  Vec2 _explosionDir;
  Ref<Rigidbody2D> _rigidbody2d;
  float radius = 5;
  int explosionDamage = 0;
  int objectDamage = 1;
  int cokeImageNum = 1;

  void Awake() override;
  void Start() override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  // Shows the next picture when there is one; otherwise nothing changes.
  void CokeImageChange();
  // The blast at the cola's position.
  void CokeExplosion();
  void BulletDestroyEffect();
  std::string CheckContent() const override;
  std::string CheckBuiltContent() const override;

 private:
  static void Reflect(TypeBuilder<CBulletCoke>& t);
  GameObject* Picture(int n) const;
  Routine CountDown();
  Routine Fuse();
};

}  // namespace grumo
