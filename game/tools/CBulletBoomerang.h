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

// The boomerang: marks the spot of its first hit, strikes there, is flung
// off in a random direction and pulled back to the mark to strike again, as
// many times as its level allows. After the first hit it only senses.
class CBulletBoomerang : public Component {
  ENG_COMPONENT(CBulletBoomerang)
 public:
  std::vector<TemplateRef> _boomerangPieces;
  TemplateRef _targetMarkPrefab;  // carries a trigger area tagged "TargetMark"
  float _returnDelayTime = 0.4f;
  TemplateRef _attackEffect;
  Ref<CBulletLevelExplosion> _bulletLevelExplosion;
  Ref<CBulletLevelAttackCount> _bulletLevelAttackCount;
  int maxAttackCount = 0;
  Ref<Rigidbody2D> _rigidbody2d;
  int currentAttackCount = 0;
  Vec2 targetPos;
  Handle<GameObject> targetMark;
  bool targetMoveOn = false;
  Vec2 moveDir;
  std::vector<Ref<Collider2D>> colliders;
  Vec2 _explosionDir;
  float radius = 0.5f;
  int explosionDamage = 0;
  int objectDamage = 1;

  void Awake() override;
  void Start() override;
  void FixedUpdate(float dt) override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  void OnTriggerEnter2D(Collider2D& other) override;
  // One strike at the mark: sound, effect and the blast there.
  void BoomerangAttack();
  void BulletDestroyEffect();
  std::string CheckContent() const override;
  std::string CheckBuiltContent() const override;

 private:
  static void Reflect(TypeBuilder<CBulletBoomerang>& t);
  Routine Return();
};

}  // namespace grumo
