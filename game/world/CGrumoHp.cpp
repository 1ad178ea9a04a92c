/*
 * Runs the same sequence for contacts and other damage: lower the hit points, check for fright,
 * then check for death, which is handed to CGrumoDie.
 */
#include "game/world/CGrumoHp.h"

#include "engine/content/RefTraits.h"
#include "game/world/CGrumoDie.h"
#include "game/world/ContactDamage.h"

namespace grumo {

ENG_REGISTER(CGrumoHp)

void CGrumoHp::Reflect(TypeBuilder<CGrumoHp>& t) {
  t.base<CUnitHp>()
      .field("_grumoDie", &CGrumoHp::_grumoDie)
      .field("_animator", &CGrumoHp::_animator)
      .op("HealGrumo", &CGrumoHp::HealGrumo);
}

void CGrumoHp::Awake() {
  CUnitHp::Awake();
  _grumoDie = gameObject()->GetComponent<CGrumoDie>();
}

void CGrumoHp::OnCollisionEnter2D(const Collision2D& c) {
  ApplyContactDamage(c);
  FrightCheck();
  DieCheck();
}

void CGrumoHp::EtcDamage(int etcDamage) {
  CUnitHp::EtcDamage(etcDamage);
  FrightCheck();
  DieCheck();
}

void CGrumoHp::DieCheck() {
  // Can be true more than once before the object is gone; CGrumoDie::Die drops its material once
  // and clears the stage only on the call that removes the enemy.
  if (_curHp <= 0)
    if (CGrumoDie* die = _grumoDie.get()) die->Die();
}

void CGrumoHp::HealGrumo() {
  _curHp = _maxHp;
  if (Animator* a = _animator.get()) a->SetBool("Scare", false);
  HpGaugeRefresh();
}

void CGrumoHp::FrightCheck() {
  // Only a heal takes the fright back.
  if (IsFrightened(_curHp, _maxHp))
    if (Animator* a = _animator.get()) a->SetBool("Scare", true);
}

}  // namespace grumo
