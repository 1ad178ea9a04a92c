#pragma once
#include <box2d/box2d.h>

#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collision2D.h"

namespace eng {

class Collider2D;
class GameObject;

// Collects what Box2D reports during a step and delivers it afterwards, when
// game code may change the world again: contact-begin for solid pairs,
// trigger-enter when either collider is a trigger, then trigger-stay for every
// trigger pair still overlapping. Colliders are remembered by Handle, so one
// that is really deleted meanwhile is skipped, never touched. Buffers are
// reused; a steady step allocates nothing here.
class ContactQueue : public b2ContactListener {
 public:
  ContactQueue() { events_.reserve(128); }
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // Runs the callbacks of this step's events; call after b2World::Step.
  void Deliver();

 private:
  struct Event {
    Handle<Collider2D> a, b;
    bool trigger = false;
    int pointCount = 0;
    Vec2 normal{};  // from a to b
    Vec2 points[2];
    Vec2 relVel{};  // a's velocity minus b's
  };
  struct Pair {
    Handle<Collider2D> a, b;
    int touching = 0;  // fixture pairs touching, for colliders with several fixtures
  };

  // For colliders made of several fixtures: counts touching fixture pairs and
  // tells whether this one starts (or ends) the overlap of the two colliders.
  bool CountBegin(Collider2D* a, Collider2D* b);
  bool CountEnd(Collider2D* a, Collider2D* b);
  // The collider's own object, and the object holding its body when that is
  // another one.
  static void Receivers(const Collider2D* c, Handle<GameObject>& own, Handle<GameObject>& holder);
  void DeliverContact(const Event& e, bool sideA);
  void DeliverTrigger(const Handle<Collider2D>& self, const Handle<Collider2D>& other, bool stay);

  std::vector<Event> events_;
  std::vector<Pair> stays_;
  std::vector<Pair> stayScratch_;
  std::vector<Pair> multi_;
};

}  // namespace eng
