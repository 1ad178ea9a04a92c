#pragma once
#include "engine/core/Math.h"

namespace eng {

class Collider2D;
class GameObject;
class Rigidbody2D;

// What a contact-begin tells each side. Seen from the receiving object: the
// pointers name the other side and are valid during the callback only (keep a
// Handle to remember anything). Decisions are taken on `gameObject->tag`.
struct Collision2D {
  Collider2D* collider = nullptr;         // the other object's collider
  Collider2D* otherCollider = nullptr;    // this side's collider
  GameObject* gameObject = nullptr;       // the object holding `collider`
  Rigidbody2D* rigidbody = nullptr;       // the other side's body; null for a static collider
  Rigidbody2D* otherRigidbody = nullptr;  // this side's body
  // This side's velocity minus the other's at the moment of impact, before
  // the solver resolved it (the bodies' own velocities are already post-step).
  Vec2 relativeVelocity;
  // Unit normal pointing from the other collider towards this one.
  Vec2 normal;
  int contactCount = 0;
  Vec2 contacts[2];
};

}  // namespace eng
