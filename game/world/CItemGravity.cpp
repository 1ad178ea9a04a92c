/*
 * Moves a dropped material in two phases, told apart by _itemGravity. Start launches it upward,
 * and Update enlarges it while its vertical speed stays positive. The first frame without upward
 * speed calls BeginFlight, which sets one fixed velocity and records the starting distance. Later
 * frames only derive the scale from the distance left, and reaching the collector's trigger
 * normally ends the object.
 */
#include "game/world/CItemGravity.h"

#include "engine/content/RefTraits.h"
#include "game/data/Tags.h"

namespace grumo {

ENG_REGISTER(CItemGravity)

void CItemGravity::Reflect(TypeBuilder<CItemGravity>& t) {
  t.field("_animator", &CItemGravity::_animator)
      .field("_rigidbody2d", &CItemGravity::_rigidbody2d)
      .field("_itemMoveTarget", &CItemGravity::_itemMoveTarget)
      .field("_itemGravityDir", &CItemGravity::_itemGravityDir)
      .field("_itemGravity", &CItemGravity::_itemGravity)
      .field("maxScale", &CItemGravity::maxScale)
      .field("incScale", &CItemGravity::incScale)
      .field("decScale", &CItemGravity::decScale)
      .field("maxItemMoveLength", &CItemGravity::maxItemMoveLength)
      .field("currentItemMoveLength", &CItemGravity::currentItemMoveLength);
}

void CItemGravity::Start() {
  _animator = gameObject()->GetComponentInChildren<Animator>();
  _rigidbody2d = gameObject()->GetComponent<Rigidbody2D>();
  _itemMoveTarget = gameObject()->engine().FindWithTag(tags::kDropItemCollector);
  incScale = 0;
  if (Rigidbody2D* rb = _rigidbody2d.get()) rb->SetVelocity({0, kPopSpeed});
}

void CItemGravity::BeginFlight() {
  Rigidbody2D* rb = _rigidbody2d.get();
  GameObject* target = _itemMoveTarget.get();
  Vec2 here = transform()->position();
  // Without a collector the offset is zero, so the next Update takes the arrived branch and
  // destroys the item.
  _itemGravityDir = target ? target->transform().position() - here : Vec2{};
  if (rb) {
    // Gravity must go, or it would bend the straight path set by the velocity.
    rb->SetGravityScale(0);
    // Reaches a still collector in one second; never corrected afterwards.
    rb->SetVelocity(_itemGravityDir);
  }
  maxItemMoveLength = _itemGravityDir.Length();
  if (Animator* a = _animator.get()) a->SetBool("Round", true);
  _itemGravity = true;
}

void CItemGravity::Update(float dt) {
  Rigidbody2D* rb = _rigidbody2d.get();
  float vy = rb ? rb->velocity().y : 0.0f;
  if (!_itemGravity) {
    // Without a body vy is 0, so the flight begins on the first Update.
    if (vy > 0) {
      // Grows with the height it rises: 0.5 plus 0.3 per unit risen.
      incScale += dt * (vy * 0.3f);
      maxScale = incScale + 0.5f;
      transform()->SetLocalScale({maxScale, maxScale});
    } else {
      BeginFlight();
    }
    return;
  }
  GameObject* target = _itemMoveTarget.get();
  if (target) _itemGravityDir = target->transform().position() - transform()->position();
  currentItemMoveLength = _itemGravityDir.Length();
  if (maxItemMoveLength < kArrived) {
    // The rise ended at the collector itself: there is no flight to shrink
    // over, so the material has arrived.
    decScale = 0;
    transform()->SetLocalScale({0, 0});
    Destroy(gameObject());
    return;
  }
  // With maxScale 1.1 and a flight of 6 units, 3 units left give 0.55. The check above keeps the
  // divisor away from zero.
  decScale = currentItemMoveLength * maxScale / maxItemMoveLength;
  transform()->SetLocalScale({decScale, decScale});
}

}  // namespace grumo
