#pragma once
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Engine.h"

namespace eng {
class Animator;
class Collider2D;
class Rigidbody2D;
}  // namespace eng

namespace grumo {

using namespace eng;

class CBulletCommon;
class CBulletLevelAttackCount;

// The bomb bug bounces between the walls and the roof until it lands on a
// Grumo, rides it and lets off a gas blast every second as often as its
// level allows. Landing on the ground first removes it at once.
class CBulletBombBug : public Component {
  ENG_COMPONENT(CBulletBombBug)
 public:
  Ref<CBulletLevelAttackCount> _bulletLevelAttackCount;
  Ref<CBulletCommon> _bulletCommon;
  Ref<Animator> _animator;
  TemplateRef _dieEffectPrefab;
  bool grabGrumo = false;
  Ref<Rigidbody2D> rigidbody;
  Handle<GameObject> targetGrumo;
  std::vector<Ref<Collider2D>> colliders;
  Vec2 _gasDir;
  int gasDamage = 0;
  float radius = 1.2f;
  int objectDamage = 1;
  int gasCount = 0;

  void Start() override;
  void FixedUpdate(float dt) override;
  void OnTriggerEnter2D(Collider2D& other) override;
  // One gas blast around the bug.
  void GasBoom();
  void BulletDestroyEffect();

 private:
  static void Reflect(TypeBuilder<CBulletBombBug>& t);
  void Ride(GameObject& grumo);
  Routine GasRoutine();
};

}  // namespace grumo
