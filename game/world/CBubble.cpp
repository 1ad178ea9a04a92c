/*
 * Pops on a timer in the coroutine that Start launches, while touching a floater separately sets
 * an animator flag that nothing here clears.
 */
#include "game/world/CBubble.h"

#include "engine/content/RefTraits.h"
#include "game/world/Gadget.h"

namespace grumo {

ENG_REGISTER(CBubble)

void CBubble::Reflect(TypeBuilder<CBubble>& t) {
  t.field("_animator", &CBubble::_animator)
      .field("_movingCollider2d", &CBubble::_movingCollider2d)
      .field("_rigidbody2d", &CBubble::_rigidbody2d)
      .field("_destroyTime", &CBubble::_destroyTime);
}

void CBubble::Start() { StartRoutine("Pop", Pop()); }

Routine CBubble::Pop() {
  co_await Wait(_destroyTime);
  if (Animator* a = _animator.get()) a->SetTrigger("Destroy");
  if (Collider2D* c = _movingCollider2d.get()) c->SetEnabled(false);
  // A negative scale turns gravity around, which gives the upward drift.
  if (Rigidbody2D* body = _rigidbody2d.get()) body->SetGravityScale(-0.1f);
  // The delay keeps the object alive long enough for the trigger and drift set above to show.
  Destroy(gameObject(), 1);
}

void CBubble::OnCollisionEnter2D(const Collision2D& c) {
  if (c.gameObject && TouchesFloater(c.gameObject->tag))
    if (Animator* a = _animator.get()) a->SetBool("NoIdle", true);
}

}  // namespace grumo
