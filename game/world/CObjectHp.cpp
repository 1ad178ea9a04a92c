/*
 * Adds death to the shared contact damage by handing over to CObjectDie once no hit points remain.
 */
#include "game/world/CObjectHp.h"

#include "engine/content/RefTraits.h"
#include "game/world/CObjectDie.h"

namespace grumo {

ENG_REGISTER(CObjectHp)

void CObjectHp::Reflect(TypeBuilder<CObjectHp>& t) { t.base<CUnitHp>().field("_objectDie", &CObjectHp::_objectDie); }

void CObjectHp::Awake() {
  CUnitHp::Awake();
  _objectDie = gameObject()->GetComponent<CObjectDie>();
}

void CObjectHp::OnCollisionEnter2D(const Collision2D& c) {
  ApplyContactDamage(c);
  DieCheck();
}

void CObjectHp::DieCheck() {
  // Also reached from another unit's contact handler; without a CObjectDie nothing happens.
  if (_curHp <= 0)
    if (CObjectDie* die = _objectDie.get()) die->Die();
}

}  // namespace grumo
