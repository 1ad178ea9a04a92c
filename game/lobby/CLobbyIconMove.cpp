/*
 * Flies an icon toward a tagged marker and sizes it by its height along the way. Start fixes the
 * velocity and both end heights once, and Update then derives the scale from the actual position,
 * not from elapsed time.
 */
#include "game/lobby/CLobbyIconMove.h"

#include <cmath>

#include "engine/content/RefTraits.h"
#include "engine/core/Log.h"

namespace grumo {

ENG_REGISTER_ABSTRACT(CLobbyIconMove)

void CLobbyIconMove::Reflect(TypeBuilder<CLobbyIconMove>& t) {
  using M = CLobbyIconMove;
  t.field("desPos", &M::desPos)
      .field("moveDir", &M::moveDir)
      .field("startPosY", &M::startPosY)
      .field("endPosY", &M::endPosY)
      .field("currentPosY", &M::currentPosY)
      .field("_rigidbody2d", &M::_rigidbody2d)
      .field("currentScale", &M::currentScale);
}

float CLobbyIconMove::ScaleAt(float y, float startY, float endY) {
  // A level flight has no height to measure progress by: keep the end size.
  if (std::abs(endY - startY) < 1e-6f) return 0.125f;
  // From 0 to 100, y = 25 gives (1.25 - 0.5) * 0.5 = 0.375, y = 50 gives 0.625 and both ends give
  // 0.125.
  return (1.25f - std::abs(2.f * (y - startY) / (endY - startY) - 1.f)) * 0.5f;
}

void CLobbyIconMove::Start() {
  GameObject* marker = gameObject()->engine().FindWithTag(DestinationTag());
  desPos = Handle<GameObject>(marker);
  Vec2 here = transform()->position();
  if (marker) {
    Vec2 there = marker->transform().position();
    moveDir = there - here;
    endPosY = there.y;
  } else {
    Log::Info(Type().name + ": no active " + DestinationTag());
    // Equal start and end heights make ScaleAt return its fixed 0.125; moveDir keeps the value it
    // had.
    endPosY = here.y;
  }
  startPosY = here.y;
  _rigidbody2d = Handle<Rigidbody2D>(gameObject()->GetComponent<Rigidbody2D>());
}

void CLobbyIconMove::Update(float) {
  if (Rigidbody2D* body = _rigidbody2d.get()) body->SetVelocity(moveDir);
  currentPosY = transform()->position().y;
  currentScale = ScaleOnTheWay(currentPosY);
  transform()->SetLocalScale({currentScale, currentScale});
}

}  // namespace grumo
