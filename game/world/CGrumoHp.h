#pragma once
#include "engine/anim/Animator.h"
#include "game/world/CUnitHp.h"

namespace grumo {

class CGrumoDie;

// A Grumo's hit points: frightened ("Scare") once at or below 90 %, dies at 0.
class CGrumoHp : public CUnitHp {
  ENG_COMPONENT(CGrumoHp)
 public:
  Ref<CGrumoDie> _grumoDie;
  Ref<Animator> _animator;

  void Awake() override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  void EtcDamage(int etcDamage) override;
  void DieCheck() override;
  void HealGrumo();

 private:
  void FrightCheck();
  static void Reflect(TypeBuilder<CGrumoHp>& t);
};

}  // namespace grumo
