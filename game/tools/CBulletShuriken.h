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

class CBulletLevelAttackCount;
class CBulletLevelExplosion;

// The shuriken: keeps its speed up as it ricochets, leaves a mark at each
// hit up to its level's count, then vanishes and sets the marks off one after
// another, in the order of the hits.
class CBulletShuriken : public Component {
  ENG_COMPONENT(CBulletShuriken)
 public:
  TemplateRef _shirikenPiece;
  TemplateRef _targetMarkPrefab;
  float _returnDelayTime = 0.5f;
  Ref<CBulletLevelExplosion> _bulletLevelExplosion;
  Ref<CBulletLevelAttackCount> _bulletLevelAttackCount;
  int maxAttackCount = 0;
  int currentAttackCount = 0;
  std::vector<Handle<GameObject>> targetMarks;
  std::vector<Ref<Collider2D>> colliders;
  Vec2 _explosionDir;
  Ref<Rigidbody2D> _rigidbody2d;
  float radius = 1;
  int explosionDamage = 0;
  int objectDamage = 2;

  void Awake() override;
  void Start() override;
  void FixedUpdate(float dt) override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  // The debris and removal of one mark.
  void ShurikenDestroyEffect(GameObject* shurikenMark);
  void BulletDestroyEffect();
  // The turn-end button: the shuriken goes, and every mark still listed.
  void BulletTurnEnd();
  std::string CheckContent() const override;
  std::string CheckBuiltContent() const override;

 private:
  static void Reflect(TypeBuilder<CBulletShuriken>& t);
  void Park();
  Routine MarkBlasts();
};

}  // namespace grumo
