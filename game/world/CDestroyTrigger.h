#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/content/Template.h"
#include "game/world/CUnitHp.h"

namespace grumo {

// A trigger block: a unit with hit points that every contact wears down, but
// that breaks only when a tool hit or other damage finds it at 0 or below;
// never when it is indestructible.
class CDestroyTrigger : public CUnitHp {
  ENG_COMPONENT(CDestroyTrigger)
 public:
  std::string objSound;
  Ref<Animator> _animator;  // optional, trigger "Damaged"
  std::vector<TemplateRef> _objectPieces;
  bool nonDestroy = false;

  void OnCollisionEnter2D(const Collision2D& c) override;
  void EtcDamage(int etcDamage) override;
  void DieCheck() override;
  void ObjectPiecePop();

 private:
  static void Reflect(TypeBuilder<CDestroyTrigger>& t);
  void Damaged();
};

}  // namespace grumo
