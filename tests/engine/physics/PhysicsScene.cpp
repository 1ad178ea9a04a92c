/*
 * Implements the contact recorder and the object builders that the physics tests share. Objects
 * made here belong to the fixture's engine, and the tests use the returned pointers only to refer
 * to them.
 */
#include "PhysicsScene.h"

#include "engine/physics/Collider2D.h"

namespace eng::physics_test {

ENG_REGISTER(ContactLog)

void ContactLog::OnCollisionEnter2D(const Collision2D& c) {
  // In this record gameObject is the object that was hit, while otherRigidbody and otherCollider
  // belong to the receiving side. An owner without a body counts as standing still.
  Vec2 v = c.otherRigidbody ? c.otherRigidbody->velocity() : Vec2{};
  enters.push_back({c.gameObject->name, c.gameObject->tag, c.otherCollider->gameObject()->name, v, c.relativeVelocity,
                    c.normal, c.contactCount});
  // Runs last: the names are already copied, so the entry stays complete if the callback destroys
  // the other object.
  if (onCollision) onCollision(c);
}

void ContactLog::OnTriggerEnter2D(Collider2D& other) {
  triggerEnters.push_back(other.gameObject()->name);
  if (onTrigger) onTrigger(other);
}

void ContactLog::OnTriggerStay2D(Collider2D& other) {
  triggerStays.push_back(other.gameObject()->name);
  if (onStay) onStay(other);
}

GameObject* PhysicsTest::Ground(const std::string& tag) {
  // The centre at -0.5 and height of 1 put the surface at y = 0.
  GameObject* g = StaticBox("Ground", {0, -0.5f}, {40, 1});
  g->tag = tag;
  return g;
}

GameObject* PhysicsTest::Box(const std::string& name, Vec2 pos, Vec2 size, RigidbodyType2D type) {
  GameObject* g = engine.CreateObject(name);
  g->transform().SetPosition(pos);
  g->AddComponent<Rigidbody2D>()->SetBodyType(type);
  g->AddComponent<BoxCollider2D>()->SetSize(size);
  return g;
}

GameObject* PhysicsTest::Ball(const std::string& name, Vec2 pos, float radius, RigidbodyType2D type) {
  GameObject* g = engine.CreateObject(name);
  g->transform().SetPosition(pos);
  g->AddComponent<Rigidbody2D>()->SetBodyType(type);
  g->AddComponent<CircleCollider2D>()->SetRadius(radius);
  return g;
}

// No Rigidbody2D is added, and that alone makes the collider static.
GameObject* PhysicsTest::StaticBox(const std::string& name, Vec2 pos, Vec2 size) {
  GameObject* g = engine.CreateObject(name);
  g->transform().SetPosition(pos);
  g->AddComponent<BoxCollider2D>()->SetSize(size);
  return g;
}

}  // namespace eng::physics_test
