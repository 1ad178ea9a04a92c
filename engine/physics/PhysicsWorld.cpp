/*
 * Keeps a Box2D world in line with the engine's bodies, colliders and hinges, steps it and answers
 * spatial queries. Components are registered as raw pointers, each storing its list index in
 * slot_. Changed colliders wait in a dirty list, and changed hinges behind one flag, until a sync.
 * The step and the queries both sync first, so they work on the objects' present state. Box2D
 * calls back into this class to filter contacts and to report joints it destroys along with a
 * body.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

namespace {
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

bool FixedSolid(const b2Fixture* f) { return !f->IsSensor() && f->GetBody()->GetType() == b2_staticBody; }
}  // namespace

// Both directions are tested because either collider may be static-only. A sensor does not count
// as solid even on a static body, so a static-only collider gets no contact with it.
bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  if (!b2ContactFilter::ShouldCollide(a, b)) return false;
  const Collider2D* ca = ColliderOf(a);
  const Collider2D* cb = ColliderOf(b);
  if (ca && ca->staticOnly() && !FixedSolid(b)) return false;
  if (cb && cb->staticOnly() && !FixedSolid(a)) return false;
  return true;
}

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), world_(b2Vec2(0, -9.81f)) {
  world_.SetContactListener(&contacts_);
  world_.SetDestructionListener(this);
  world_.SetContactFilter(this);
  // A default b2BodyDef describes a static body at the origin with a null user pointer, which is
  // why SayGoodbye tests that pointer before using it.
  b2BodyDef def;
  anchor_ = world_.CreateBody(&def);
}

PhysicsWorld::~PhysicsWorld() {
  // Objects normally leave before their engine's subsystems; whatever is still
  // registered forgets the world so it never reaches into freed Box2D memory.
  world_.SetContactListener(nullptr);
  world_.SetDestructionListener(nullptr);
  world_.SetContactFilter(nullptr);
  for (Rigidbody2D* rb : bodies_) {
    // With world_ null, a later Rigidbody2D::OnDisable or destructor returns without touching
    // Box2D.
    rb->world_ = nullptr;
    rb->body_ = nullptr;
    rb->constraint_ = nullptr;
    rb->colliders_.clear();
  }
  for (Collider2D* c : colliders_) {
    c->world_ = nullptr;
    c->attached_ = nullptr;
    c->host_ = c->ownStatic_ = nullptr;
    c->fixtures_.clear();
    c->inDirtyList_ = false;
  }
  for (HingeJoint2D* j : joints_) {
    j->world_ = nullptr;
    j->JointGone();
  }
}

Vec2 PhysicsWorld::gravity() const {
  b2Vec2 g = world_.GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 g) {
  world_.SetGravity({g.x, g.y});
  // Sleeping bodies are skipped by the solver, so without this a resting body would not react to
  // the new gravity.
  for (b2Body* b = world_.GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

// --- registration ----------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody2D* rb) {
  // Taken before the push, so it is the index the new entry is about to get; SwapRemove relies on
  // it.
  rb->slot_ = bodies_.size();
  bodies_.push_back(rb);
  // Colliders below it now belong to it.
  subtree_.clear();
  rb->gameObject()->GetComponentsInChildren<Collider2D>(subtree_);
  // Colliders not registered here are passed over, since AddCollider marks them when they arrive.
  for (Collider2D* c : subtree_)
    if (c->world_ == this) MarkDirty(c);
  jointsDirty_ = true;
}

void PhysicsWorld::RemoveBody(Rigidbody2D* rb) {
  SwapRemove(bodies_, rb);
  jointsDirty_ = true;
}

void PhysicsWorld::AddCollider(Collider2D* c) {
  c->slot_ = colliders_.size();
  colliders_.push_back(c);
  MarkDirty(c);
}

void PhysicsWorld::RemoveCollider(Collider2D* c) {
  SwapRemove(colliders_, c);
  // A pointer left in dirty_ would be followed by the next SyncStructure after the collider had
  // gone.
  if (c->inDirtyList_) {
    std::erase(dirty_, c);
    c->inDirtyList_ = false;
  }
  c->world_ = nullptr;
}

void PhysicsWorld::AddJoint(HingeJoint2D* j) {
  j->slot_ = joints_.size();
  joints_.push_back(j);
  jointsDirty_ = true;
}

void PhysicsWorld::RemoveJoint(HingeJoint2D* j) { SwapRemove(joints_, j); }

void PhysicsWorld::MarkDirty(Collider2D* c) {
  if (c->inDirtyList_) return;
  c->inDirtyList_ = true;
  dirty_.push_back(c);
}

// Box2D calls this for joints that die with a body, not for those passed to DestroyJoint. A hinge
// is told apart by its user pointer, which Rigidbody2D leaves null on its own joints.
void PhysicsWorld::SayGoodbye(b2Joint* joint) {
  if (auto* h = reinterpret_cast<HingeJoint2D*>(joint->GetUserData().pointer)) {
    h->JointGone();
    jointsDirty_ = true;
    return;
  }
  // A frozen-axis joint: the bodies drop those before they go.
  for (b2Body* b : {joint->GetBodyA(), joint->GetBodyB()})
    if (auto* rb = reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer); rb && rb->constraint_ == joint)
      rb->constraint_ = nullptr;
}

// --- keeping Box2D in line with the objects ----------------------------------------

void PhysicsWorld::SyncStructure(bool checkAllJoints) {
  // Rebuilding never adds to the list, but walk by index to be safe.
  for (size_t i = 0; i < dirty_.size(); ++i) {
    Collider2D* c = dirty_[i];
    // Lowered before the rebuild, so a collider marked during it would be queued again instead of
    // ignored.
    c->inDirtyList_ = false;
    c->Rebuild(scratch_);
  }
  dirty_.clear();
  // Hinges are few; checking them all each step also catches a connected
  // body written straight into the field.
  if (jointsDirty_ || checkAllJoints)
    for (HingeJoint2D* j : joints_) j->Rebuild();
  jointsDirty_ = false;
}

void PhysicsWorld::SyncTransforms() {
  for (Rigidbody2D* rb : bodies_) rb->SyncBeforeStep();
  for (Collider2D* c : colliders_) c->SyncTransform(scratch_);
}

void PhysicsWorld::Sync() {
  SyncStructure(true);
  SyncTransforms();
  // Colliders that the transform pass left queued are rebuilt now, so neither a step nor a query
  // runs with stale fixtures.
  if (!dirty_.empty()) SyncStructure();
}

// Forces follow Sync so that they act on bodies whose mass is current. Contacts are delivered
// last, when the transforms hold the new poses and Step has returned, because Box2D refuses to
// create or destroy bodies and fixtures while it is stepping.
void PhysicsWorld::PhysicsStep(float dt) {
  Sync();
  for (Rigidbody2D* rb : bodies_) rb->ApplyForces();
  world_.Step(dt, kVelocityIterations, kPositionIterations);
  for (Rigidbody2D* rb : bodies_) rb->WriteBack();
  contacts_.Deliver();
}

// --- queries -------------------------------------------------------------------------

void PhysicsWorld::SortBySerial(std::vector<Collider2D*>& out) const {
  // A collider with several fixtures is reported several times; sorting brings its entries
  // together, which unique needs to drop the repeats.
  std::sort(out.begin(), out.end(), [](const Collider2D* a, const Collider2D* b) { return a->serial() < b->serial(); });
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

void PhysicsWorld::OverlapCircle(Vec2 center, float radius, std::vector<Collider2D*>& out) {
  out.clear();
  Sync();
  struct Query : b2QueryCallback {
    b2CircleShape circle;
    b2Transform xf;
    std::vector<Collider2D*>* out;
    bool ReportFixture(b2Fixture* f) override {
      const b2Body* body = f->GetBody();
      // The query finds candidates by bounding box alone, so the exact shape test happens here.
      // One overlapping child is enough.
      for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child)
        if (b2TestOverlap(&circle, 0, f->GetShape(), child, xf, body->GetTransform())) {
          out->push_back(ColliderOf(f));
          break;
        }
      return true;
    }
  } q;
  q.circle.m_radius = radius;
  q.xf.SetIdentity();
  q.xf.p.Set(center.x, center.y);
  q.out = &out;
  b2AABB box;
  box.lowerBound.Set(center.x - radius, center.y - radius);
  box.upperBound.Set(center.x + radius, center.y + radius);
  world_.QueryAABB(&q, box);
  SortBySerial(out);
}

void PhysicsWorld::OverlapPoint(Vec2 point, std::vector<Collider2D*>& out) {
  out.clear();
  Sync();
  struct Query : b2QueryCallback {
    b2Vec2 p;
    std::vector<Collider2D*>* out;
    bool ReportFixture(b2Fixture* f) override {
      if (f->TestPoint(p)) out->push_back(ColliderOf(f));
      return true;
    }
  } q;
  q.p.Set(point.x, point.y);
  q.out = &out;
  b2AABB box;
  // The broad phase takes a box, so the point is widened slightly; TestPoint still decides on the
  // exact point.
  box.lowerBound = q.p - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = q.p + b2Vec2(1e-4f, 1e-4f);
  world_.QueryAABB(&q, box);
  SortBySerial(out);
}

bool PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, RaycastHit2D& hit) {
  Vec2 dir = direction.Normalized();
  // Written as !(distance > 0) so that NaN is refused along with zero and negative lengths.
  if (dir.SqrLength() == 0 || !(distance > 0)) return false;
  Sync();
  struct Ray : b2RayCastCallback {
    RaycastHit2D* hit;
    // Box2D reports fractions from 0 to 1, so the first hit beats this start value.
    float best = 2;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
      if (fraction < best) {
        best = fraction;
        hit->collider = ColliderOf(f);
        hit->point = {p.x, p.y};
        hit->normal = {n.x, n.y};
      }
      return fraction;  // clip the ray to the nearest hit so far
    }
  } ray;
  hit = {};
  ray.hit = &hit;
  Vec2 end = origin + dir * distance;
  world_.RayCast(&ray, {origin.x, origin.y}, {end.x, end.y});
  if (!hit.collider) return false;
  // The ray is distance long, so a fraction of 0.25 on a ray of length 8 gives 2.
  hit.distance = ray.best * distance;
  return true;
}

}  // namespace eng
