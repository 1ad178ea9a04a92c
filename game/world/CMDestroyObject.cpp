/*
 * Splits each collision into a tool hit and a fall effect chosen by the other object's tag. Ground
 * costs the block its own hit points, while a unit loses a share of its maximum that grows with
 * the block's speed. Both fall effects depend on _gravityDamageOn.
 */
#include "game/world/CMDestroyObject.h"

#include <algorithm>

#include "engine/physics/Rigidbody2D.h"
#include "game/data/Tags.h"
#include "game/world/CUnitHp.h"

namespace grumo {

ENG_REGISTER(CMDestroyObject)

void CMDestroyObject::Reflect(TypeBuilder<CMDestroyObject>& t) {
  t.base<CDestroyObject>()
      .field("_gravityDamageOn", &CMDestroyObject::_gravityDamageOn)
      .field("_fallDamageHeight", &CMDestroyObject::_fallDamageHeight);
}

std::string CMDestroyObject::CheckContent() const {
  if (std::string p = CDestroyObject::CheckContent(); !p.empty()) return p;
  // The negated comparison also rejects NaN, and the speed division below relies on a positive
  // value.
  if (!(_fallDamageHeight > 0)) return "_fallDamageHeight must be above 0";
  return {};
}

std::string CMDestroyObject::CheckBuiltContent() const {
  if (std::string p = CDestroyObject::CheckBuiltContent(); !p.empty()) return p;
  // Landings crush every falling block, steel or not.
  for (const char* name : {"DestroyObject_Base", "DestroyObject_Crushed"})
    if (!transform()->Find(name)) return std::string("a falling block needs the child \"") + name + "\"";
  return {};
}

namespace {
// Expects c.gameObject to be set, which the caller checks first. The fallback finds a unit whose
// collider sits on a child part.
CUnitHp* UnitOf(const Collision2D& c) {
  if (auto* hp = c.gameObject->GetComponent<CUnitHp>()) return hp;
  if (c.rigidbody)
    if (auto* hp = c.rigidbody->gameObject()->GetComponent<CUnitHp>()) return hp;
  return nullptr;
}
}  // namespace

void CMDestroyObject::OnCollisionEnter2D(const Collision2D& c) {
  // Comes before the switch is tested, so tools still count while the fall damage is off.
  ToolHit(c);
  if (!c.gameObject || !_gravityDamageOn) return;
  const std::string& tag = c.gameObject->tag;
  if (tag == tags::kGround) {
    curHp -= 1;
    if (curHp <= 0) BreakWithEveryPiece();
    else CrushAtHalf();
  } else if (tag == tags::kGrumo || tag == tags::kMovingObject) {
    const Rigidbody2D* own = c.otherRigidbody ? c.otherRigidbody : gameObject()->GetComponent<Rigidbody2D>();
    const float speed = own ? own->velocity().Length() : 0.0f;
    // Speed 5 against height 10 gives 0.5, which takes 10 points from a unit with a maximum of 20.
    const float share = std::min(speed / _fallDamageHeight, 1.0f);
    // The unit's own handler for this contact runs its death check.
    if (CUnitHp* unit = UnitOf(c)) {
      unit->_curHp -= static_cast<int>(share * static_cast<float>(unit->_maxHp));
      unit->HpGaugeRefresh();
    }
  }
}

}  // namespace grumo
