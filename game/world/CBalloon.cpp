/*
 * Takes a balloon through its life: Start shows one random look and starts the Pop routine, which
 * waits out the floating time, then lets the balloon fall and destroys it. Until then collisions
 * only alter the animation. Both steps share randomNum, so it must not change in between.
 */
#include "game/world/CBalloon.h"

#include "engine/content/RefTraits.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "game/world/Gadget.h"

namespace grumo {

ENG_REGISTER(CBalloon)

void CBalloon::Reflect(TypeBuilder<CBalloon>& t) {
  t.field("_animator", &CBalloon::_animator)
      .field("_balloons", &CBalloon::_balloons)
      .field("_rigidbody2d", &CBalloon::_rigidbody2d)
      .field("_destroyTime", &CBalloon::_destroyTime)
      .field("randomNum", &CBalloon::randomNum);
}

std::string CBalloon::CheckContent() const {
  return _balloons.empty() ? "_balloons needs at least one look" : std::string();
}

void CBalloon::Start() {
  // All looks are hidden first, so it does not matter which ones the template left active.
  for (auto& look : _balloons)
    if (GameObject* g = look.get()) g->SetActive(false);
  // The draw leaves out the list's size, so 3 looks give 0, 1 or 2. It needs at least one look,
  // which CheckContent asks for.
  randomNum = Random::Range(0, static_cast<int>(_balloons.size()));
  if (GameObject* shown = _balloons[static_cast<size_t>(randomNum)].get()) shown->SetActive(true);
  StartRoutine("Pop", Pop());
}

Routine CBalloon::Pop() {
  co_await Wait(_destroyTime);
  if (Animator* a = _animator.get()) a->SetTrigger("Destroy");
  // The search goes upward from the shown look, so the collider may sit on an object above it.
  if (GameObject* shown = _balloons[static_cast<size_t>(randomNum)].get())
    if (auto* collider = shown->GetComponentInParent<Collider2D>()) collider->SetEnabled(false);
  if (Rigidbody2D* body = _rigidbody2d.get()) body->SetGravityScale(1);
  Destroy(gameObject(), 1);
}

void CBalloon::OnCollisionEnter2D(const Collision2D& c) {
  if (c.gameObject && TouchesFloater(c.gameObject->tag))
    if (Animator* a = _animator.get()) a->SetBool("NoIdle", true);
}

}  // namespace grumo
