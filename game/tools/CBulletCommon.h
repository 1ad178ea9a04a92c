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
//
// The turn-end button (CGameManager::TurnEnd) sends the message
// "BulletTurnEnd" to the tool in play. This component answers it by removing
// the tool (DestroyBullet), unless another component of the same object
// registers an operation of that name: then that component alone answers,
// and the stage controller never needs to know the tool. A tool kind with its
// own way to end registers it on its own class, for instance
//
//   t.op("BulletTurnEnd", &CBulletMagnet::BulletTurnEnd);
//   void CBulletMagnet::BulletTurnEnd() { GravityDamageOn(); common->DestroyBullet(); }
//
// (the ghost lets go first with GrabGrumoOff; the rock and the honeycomb call
// EndTurnBySubBullets; the hedgehog removes itself, then each thorn of
// TakeSubBullets through the thorn's own removal; the shuriken removes itself,
// then destroys each mark of TakeSubBullets). Secondary objects and marks join
// the stage's list through AddSubBullet (game/tools/SubBullets.h).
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
  // Dropped from above at the finger's x instead of thrown (the stone statue).
  bool _dropped = false;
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
  // The default answer to the turn-end button: DestroyBullet, unless a tool
  // kind's component on this object answers "BulletTurnEnd" itself.
  void BulletTurnEnd();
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
