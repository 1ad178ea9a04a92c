/*
 * Each contact reads the linked Grumo's hit points and, once they are half down, swaps the intact
 * decoration for the damaged one.
 */
#include "game/world/CDecoChange.h"

#include "engine/content/RefTraits.h"
#include "game/world/CGrumoHp.h"
#include "game/world/ContactDamage.h"

namespace grumo {

ENG_REGISTER(CDecoChange)

void CDecoChange::Reflect(TypeBuilder<CDecoChange>& t) {
  t.field("_decos", &CDecoChange::_decos).field("_grumoHp", &CDecoChange::_grumoHp);
}

std::string CDecoChange::CheckContent() const {
  // OnCollisionEnter2D indexes elements 0 and 1 directly and relies on this count.
  if (_decos.size() != 2) return "_decos needs two objects: the intact and the damaged decoration";
  return {};
}

void CDecoChange::OnCollisionEnter2D(const Collision2D&) {
  CGrumoHp* hp = _grumoHp.get();
  // Later contacts pass here again and merely set the same states.
  if (!hp || !IsHalfDown(hp->_curHp, hp->_maxHp)) return;
  if (GameObject* intact = _decos[0].get()) intact->SetActive(false);
  if (GameObject* damaged = _decos[1].get()) damaged->SetActive(true);
}

}  // namespace grumo
