/*
 * Static front for game code that forwards each call to the physics world of the current engine.
 * The world is looked up anew on each call, so nothing here holds state, and a call made while
 * another engine is current reaches that engine's world.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Engine.h"

namespace eng {

PhysicsWorld& Physics2D::World() { return Engine::current().EnsureSubsystem<PhysicsWorld>(); }

Vec2 Physics2D::gravity() { return World().gravity(); }
void Physics2D::SetGravity(Vec2 g) { World().SetGravity(g); }

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius) {
  std::vector<Collider2D*> out;
  World().OverlapCircle(center, radius, out);
  return out;
}

void Physics2D::OverlapCircleAll(Vec2 center, float radius, std::vector<Collider2D*>& out) {
  World().OverlapCircle(center, radius, out);
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius) {
  // The whole result is gathered and sorted first; only then is front() the earliest-created
  // collider.
  auto all = OverlapCircleAll(center, radius);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point) {
  std::vector<Collider2D*> out;
  World().OverlapPoint(point, out);
  return out;
}

bool Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, RaycastHit2D& hit) {
  return World().Raycast(origin, direction, distance, hit);
}

}  // namespace eng
