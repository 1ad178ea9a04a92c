#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

class Collider2D;

// Queries and settings of the current engine's physics world, in the style
// game code is written in.
struct Physics2D {
  static PhysicsWorld& World();

  static Vec2 gravity();
  static void SetGravity(Vec2 g);

  // Every collider reaching into the circle, triggers included, each once, in
  // creation order. Disabled colliders and inactive objects are not found.
  static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius);
  static void OverlapCircleAll(Vec2 center, float radius, std::vector<Collider2D*>& out);
  // The first of those, or null.
  static Collider2D* OverlapCircle(Vec2 center, float radius);
  // Colliders containing the point (pointer picking).
  static std::vector<Collider2D*> OverlapPointAll(Vec2 point);
  // Nearest collider along the ray, triggers included.
  static bool Raycast(Vec2 origin, Vec2 direction, float distance, RaycastHit2D& hit);
};

}  // namespace eng
