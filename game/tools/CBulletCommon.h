#pragma once
#include "engine/content/Template.h"
#include "engine/core/Engine.h"

namespace eng {
class Rigidbody2D;
}

namespace grumo {

using namespace eng;

class CInputShot;

// Shared by every thrown tool and every secondary object a tool releases:
// launches it, holds its damage pair, runs its removal and turn-end timers,
// removes it and reports the end of the turn, and lets nearby effects grow or
// shrink it.
class CBulletCommon : public Component {
  ENG_COMPONENT(CBulletCommon)
 public:
  int _toolIndex = 0;
  bool _gravity = true;
  bool _throwPowerLevel = false;
  bool _subBullet = false;
  int _damage = 0;
  int _objectDamage = 0;
  float _throwPower = 0;
  float _destroyTime = 8;
  float _turnEndReadyTime = 3;
  TemplateRef _trajectoryPrefab;
  Ref<Rigidbody2D> _rigidbody2d;
  Ref<CInputShot> _inputShot;

  float currentScale = 1;
  float changeScale = 1;
  Vec3 currentScaleVector{1, 1, 0};
  bool changeSmaller = false;
  bool changeBigger = false;

  // The main tool this secondary object belongs to: the stage's current tool
  // when it was built. Only that tool is counted down when it goes.
  Handle<GameObject> mainBullet;

  void Awake() override;
  void Start() override;
  void FixedUpdate(float dt) override;

  // Removes a main tool and ends the turn (once per tool).
  void DestroyBullet();
  // Removes a secondary object and counts down its main tool (once per object).
  void DestroySubBullet();
  // Starts a gradual change of the uniform scale toward `size`.
  void ChangeScaleOn(float size);

  // True once DestroyBullet or DestroySubBullet has run on this object.
  bool removed() const { return removed_; }

 private:
  static void Reflect(TypeBuilder<CBulletCommon>& t);
  Routine DestroyTimer();
  Routine TurnEndTimer();
  bool removed_ = false;
};

}  // namespace grumo
