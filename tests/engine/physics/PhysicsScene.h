#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng::physics_test {

// Writes down every contact and trigger callback its object receives.
class ContactLog : public Component {
  ENG_COMPONENT(ContactLog)
 public:
  struct Hit {
    std::string other;  // the other object's name
    std::string otherTag;
    std::string own;   // name of the object holding this side's collider
    Vec2 ownVelocity;  // this side's body velocity as read in the callback
    Vec2 relativeVelocity;
    Vec2 normal;
    int points = 0;
  };
  std::vector<Hit> enters;
  std::vector<std::string> triggerEnters;
  std::vector<std::string> triggerStays;
  std::function<void(const Collision2D&)> onCollision;
  std::function<void(Collider2D&)> onTrigger;
  std::function<void(Collider2D&)> onStay;

  void OnCollisionEnter2D(const Collision2D& c) override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerStay2D(Collider2D& other) override;

 private:
  static void Reflect(TypeBuilder<ContactLog>&) {}
};

// A fresh engine with its physics world; one Tick of 0.02 s is one step.
class PhysicsTest : public ::testing::Test {
 protected:
  Engine engine;
  PhysicsWorld& world = engine.EnsureSubsystem<PhysicsWorld>();

  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Tick(0.02f);
  }
  // A wide static floor whose top is at y = 0.
  GameObject* Ground(const std::string& tag = "Ground");
  // A dynamic (or other) body with a box collider.
  GameObject* Box(const std::string& name, Vec2 pos, Vec2 size = {1, 1},
                  RigidbodyType2D type = RigidbodyType2D::Dynamic);
  GameObject* Ball(const std::string& name, Vec2 pos, float radius = 0.5f,
                   RigidbodyType2D type = RigidbodyType2D::Dynamic);
  // A collider with no body: static where it stands.
  GameObject* StaticBox(const std::string& name, Vec2 pos, Vec2 size = {1, 1});
  static Rigidbody2D* Body(GameObject* g) { return g->GetComponent<Rigidbody2D>(); }
  static ContactLog* Log(GameObject* g) {
    auto* l = g->GetComponent<ContactLog>();
    return l ? l : g->AddComponent<ContactLog>();
  }
};

}  // namespace eng::physics_test
