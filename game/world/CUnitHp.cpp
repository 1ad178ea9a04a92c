/*
 * Turns collisions into lost hit points. ApplyContactDamage classifies the other object by its
 * tag, works out the loss with the ContactDamage functions, subtracts it and refreshes the gauge.
 * FixedUpdate counts the first physics steps so that resting contacts can be told from strikes.
 * The unit's own death check is left to the derived handlers, which run it after the damage.
 */
#include "game/world/CUnitHp.h"

#include "engine/content/RefTraits.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/tools/CBulletCommon.h"
#include "game/world/ContactDamage.h"

namespace grumo {

ENG_REGISTER(CUnitHp)

void CUnitHp::Reflect(TypeBuilder<CUnitHp>& t) {
  t.field("_maxHp", &CUnitHp::_maxHp)
      .field("_curHp", &CUnitHp::_curHp)
      .field("_hpProgress", &CUnitHp::_hpProgress)
      .field("_gravityDamageOn", &CUnitHp::_gravityDamageOn)
      .field("_fallDamageHeight", &CUnitHp::_fallDamageHeight)
      .field("damage", &CUnitHp::damage)
      .op("EtcDamage", &CUnitHp::EtcDamage)
      .op("DieCheck", &CUnitHp::DieCheck)
      .op("HpGaugeRefresh", &CUnitHp::HpGaugeRefresh);
}

std::string CUnitHp::CheckContent() const {
  if (_maxHp <= 0) return "_maxHp must be above 0";
  if (!(_fallDamageHeight > 0)) return "_fallDamageHeight must be above 0";
  return {};
}

void CUnitHp::Awake() {
  _curHp = _maxHp;
  HpGaugeRefresh();
}

namespace {

// The component on the object that holds the collider, or on the object that
// holds its body (a collider on a child part).
template <class T>
T* OnOtherSide(const Collision2D& c) {
  if (c.gameObject)
    if (T* t = c.gameObject->GetComponent<T>()) return t;
  if (c.rigidbody)
    if (T* t = c.rigidbody->gameObject()->GetComponent<T>()) return t;
  return nullptr;
}

// Prefers the body named by the contact. A unit with no body at all counts as standing still.
float OwnSpeed(const Collision2D& c, const Component& self) {
  const Rigidbody2D* rb = c.otherRigidbody ? c.otherRigidbody : self.gameObject()->GetComponent<Rigidbody2D>();
  return rb ? rb->velocity().Length() : 0.0f;
}

}  // namespace

void CUnitHp::FixedUpdate(float) {
  // Stops at kSettleSteps + 1, that is 3, which marks the settling time as over and keeps the
  // counter from growing without end.
  if (stepsAlive_ <= kSettleSteps) ++stepsAlive_;
}

void CUnitHp::ApplyContactDamage(const Collision2D& c) {
  const std::string& tag = c.gameObject ? c.gameObject->tag : std::string();
  ContactKind kind = ClassifyContact(tag);
  // During steps 1 and 2 a contact slower than 0.25 is dropped. Otherwise a unit placed on the
  // ground would lose the one point that HardSurfaceDamage takes at least. Tool hits are exempt.
  if (kind != ContactKind::ToolHit && stepsAlive_ >= 1 && stepsAlive_ <= kSettleSteps &&
      OwnSpeed(c, *this) < kSettleSpeed)
    kind = ContactKind::None;
  switch (kind) {
    case ContactKind::ToolHit:
      // A tool hurts whatever the gravity switch says.
      if (auto* tool = OnOtherSide<CBulletCommon>(c)) {
        damage = tool->_damage;
        _curHp -= damage;
      }
      break;
    case ContactKind::HardSurface:
      if (_gravityDamageOn) {
        damage = HardSurfaceDamage(OwnSpeed(c, *this), _fallDamageHeight, _maxHp);
        _curHp -= damage;
      }
      break;
    case ContactKind::Unit:
      if (_gravityDamageOn) {
        damage = UnitContactDamage(OwnSpeed(c, *this), _fallDamageHeight, _maxHp);
        _curHp -= damage;
        // The unit struck loses the same share of its own maximum, at once.
        if (auto* other = OnOtherSide<CUnitHp>(c); other && other != this) {
          // A loss of 5 from a maximum of 10 costs a struck unit with a maximum of 20 points 10.
          other->damage = SharedDamage(damage, _maxHp, other->_maxHp);
          other->_curHp -= other->damage;
          other->HpGaugeRefresh();
          // Virtual, so a struck CObjectHp can die here, while a plain CUnitHp ignores the call.
          other->DieCheck();
        }
      }
      break;
    case ContactKind::None: break;
  }
  HpGaugeRefresh();
}

void CUnitHp::OnCollisionEnter2D(const Collision2D& c) { ApplyContactDamage(c); }

void CUnitHp::EtcDamage(int etcDamage) {
  damage = etcDamage;
  _curHp -= etcDamage;
  HpGaugeRefresh();
}

void CUnitHp::HpGaugeRefresh() {
  // Shows 5 of 10 points as 0.5. CheckContent demands a positive maximum, which keeps this
  // division valid.
  if (Image* gauge = _hpProgress.get()) gauge->SetFillAmount(static_cast<float>(_curHp) / static_cast<float>(_maxHp));
}

}  // namespace grumo
