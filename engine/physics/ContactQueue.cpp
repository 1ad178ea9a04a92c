/*
 * Records contacts while Box2D is stepping and turns them into component callbacks afterwards.
 * BeginContact stores an event with the impact data, and for triggers also a pair in `stays_` that
 * EndContact takes out again. For colliders with several fixtures, `multi_` counts touching
 * fixture pairs so that the two colliders begin and end once. Deliver empties the events first,
 * then sends a stay for each trigger pair left, telling both sides each time.
 */
#include "engine/physics/ContactQueue.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

namespace {

// Collider2D::Rebuild puts this pointer into the fixture. It is null for fixtures that carry no
// collider, and both contact callbacks ignore those.
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

Vec2 ToVec(const b2Vec2& v) { return {v.x, v.y}; }

// Box2D may report two colliders in either order, so both orders match.
bool SamePair(const Handle<Collider2D>& a, const Handle<Collider2D>& b, const Collider2D* x, const Collider2D* y) {
  ObjectId ix = x->id(), iy = y->id();
  return (a.id() == ix && b.id() == iy) || (a.id() == iy && b.id() == ix);
}

// Runs `call` on each component of the object while the object is active and
// both colliders still exist: a callback may deactivate or delete either.
template <class F>
void SendToObject(Handle<GameObject> target, const Handle<Collider2D>& self, const Handle<Collider2D>& other, F call) {
  for (size_t i = 0;; ++i) {
    // Object and component list are fetched anew each round, because a callback may delete the
    // object or change the list while it is being walked.
    GameObject* g = target.get();
    if (!g || !g->activeInHierarchy() || !self.get() || !other.get()) return;
    const auto& comps = g->components();
    if (i >= comps.size()) return;
    call(*comps[i]);
  }
}

}  // namespace

void ContactQueue::Receivers(const Collider2D* c, Handle<GameObject>& own, Handle<GameObject>& holder) {
  own = Handle<GameObject>(c->gameObject());
  Rigidbody2D* rb = c->attached_;
  // The holder stays empty when the body sits on the collider's own object, which would otherwise
  // get each callback twice.
  holder = rb && rb->gameObject() != c->gameObject() ? Handle<GameObject>(rb->gameObject()) : Handle<GameObject>();
}

void ContactQueue::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  if (!a || !b) return;
  if ((a->multiFixture() || b->multiFixture()) && !CountBegin(a, b)) return;
  Event e;
  e.a = Handle<Collider2D>(a);
  e.b = Handle<Collider2D>(b);
  e.trigger = fa->IsSensor() || fb->IsSensor();
  if (e.trigger) {
    stays_.push_back({e.a, e.b, 0});
  } else {
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    e.pointCount = std::min(contact->GetManifold()->pointCount, 2);
    e.normal = ToVec(wm.normal);
    for (int i = 0; i < e.pointCount; ++i) e.points[i] = ToVec(wm.points[i]);
    // Without contact points the speed is taken at the centre of mass of A's body. Spin counts: a
    // turning body moves faster away from its centre.
    b2Vec2 at = e.pointCount > 0 ? wm.points[0] : fa->GetBody()->GetWorldCenter();
    e.relVel =
        ToVec(fa->GetBody()->GetLinearVelocityFromWorldPoint(at) - fb->GetBody()->GetLinearVelocityFromWorldPoint(at));
  }
  events_.push_back(e);
}

void ContactQueue::EndContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  if (!a || !b) return;
  if ((a->multiFixture() || b->multiFixture()) && !CountEnd(a, b)) return;
  if (!fa->IsSensor() && !fb->IsSensor()) return;
  // Only trigger pairs are kept between steps, so a solid contact that ends has nothing to remove.
  auto it = std::find_if(stays_.begin(), stays_.end(), [&](const Pair& p) { return SamePair(p.a, p.b, a, b); });
  if (it != stays_.end()) stays_.erase(it);
}

bool ContactQueue::CountBegin(Collider2D* a, Collider2D* b) {
  // If two fixtures of one collider touch the other, the count goes 1, 2 and only the first begin
  // is reported; on the way back it goes 1, 0 and only the last end is.
  for (Pair& p : multi_)
    if (SamePair(p.a, p.b, a, b)) return ++p.touching == 1;
  multi_.push_back({Handle<Collider2D>(a), Handle<Collider2D>(b), 1});
  return true;
}

bool ContactQueue::CountEnd(Collider2D* a, Collider2D* b) {
  for (size_t i = 0; i < multi_.size(); ++i)
    if (SamePair(multi_[i].a, multi_[i].b, a, b)) {
      if (--multi_[i].touching > 0) return false;
      multi_.erase(multi_.begin() + static_cast<std::ptrdiff_t>(i));
      return true;
    }
  // A pair that was never counted still passes as ended, so its entry in `stays_` can be removed.
  return true;
}

void ContactQueue::DeliverContact(const Event& e, bool sideA) {
  const Handle<Collider2D>& selfH = sideA ? e.a : e.b;
  const Handle<Collider2D>& otherH = sideA ? e.b : e.a;
  Collider2D* self = selfH.get();
  Collider2D* other = otherH.get();
  if (!self || !other) return;
  Collision2D c;
  c.collider = other;
  c.otherCollider = self;
  c.gameObject = other->gameObject();
  c.rigidbody = other->attached_;
  c.otherRigidbody = self->attached_;
  // The event is stored from A's view, with the normal from A to B. If A falls at (0,-5) onto a
  // resting B, A receives velocity (0,-5) and normal (0,1), and B receives (0,5) and (0,-1).
  c.relativeVelocity = sideA ? e.relVel : -e.relVel;
  c.normal = sideA ? -e.normal : e.normal;
  c.contactCount = e.pointCount;
  for (int i = 0; i < e.pointCount; ++i) c.contacts[i] = e.points[i];
  Handle<GameObject> own, holder;
  Receivers(self, own, holder);
  auto call = [&c](Component& comp) { comp.OnCollisionEnter2D(c); };
  SendToObject(own, selfH, otherH, call);
  SendToObject(holder, selfH, otherH, call);
}

void ContactQueue::DeliverTrigger(const Handle<Collider2D>& selfH, const Handle<Collider2D>& otherH, bool stay) {
  Collider2D* self = selfH.get();
  if (!self || !otherH.get()) return;
  Handle<GameObject> own, holder;
  Receivers(self, own, holder);
  auto call = [&otherH, stay](Component& comp) {
    // SendToObject checks both handles right before each call, so the handle still resolves here.
    Collider2D& other = *otherH.get();
    if (stay) comp.OnTriggerStay2D(other);
    else comp.OnTriggerEnter2D(other);
  };
  SendToObject(own, selfH, otherH, call);
  SendToObject(holder, selfH, otherH, call);
}

void ContactQueue::Deliver() {
  // Only a step adds events, and none runs during delivery; one buffer that
  // keeps its capacity is enough.
  for (size_t i = 0; i < events_.size(); ++i) {
    const Event e = events_[i];
    // A new trigger pair that is still overlapping gets its enter here and its first stay below,
    // in the same delivery.
    if (e.trigger) {
      DeliverTrigger(e.a, e.b, false);
      DeliverTrigger(e.b, e.a, false);
    } else {
      DeliverContact(e, true);
      DeliverContact(e, false);
    }
  }
  events_.clear();
  // Callbacks may end overlaps (a collider switched off); walk a copy.
  stayScratch_.assign(stays_.begin(), stays_.end());
  for (const Pair& p : stayScratch_) {
    DeliverTrigger(p.a, p.b, true);
    DeliverTrigger(p.b, p.a, true);
  }
  stayScratch_.clear();
}

}  // namespace eng
