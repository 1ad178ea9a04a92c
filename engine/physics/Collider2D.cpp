/*
 * Keeps the Box2D fixtures of a collider in step with its settings, its Transform and the body
 * above it. Material changes go straight to the live fixtures, while changes of geometry or the
 * trigger flag only mark the collider dirty for a later Rebuild. Rebuild chooses the host body,
 * asks the subclass for shapes through BuildShapes, then edits or replaces the fixtures.
 * SyncTransform compares the Transform with what was last built and calls Rebuild only when the
 * shapes or the host no longer fit. Detach undoes the attachment and has to run while the host
 * body still exists.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicalLimits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeBuffer.h"

namespace eng {

ENG_REGISTER_ABSTRACT(Collider2D)

namespace {
std::uint64_t nextSerial = 0;

// The tolerance grows with the values but never drops below 1e-5: 100 and 100.001 count as equal,
// since 0.001 is under 1e-5 * 200.001.
bool Near(float a, float b) { return std::fabs(a - b) <= 1e-5f * std::max(1.0f, std::fabs(a) + std::fabs(b)); }
bool Near(Vec2 a, Vec2 b) { return Near(a.x, b.x) && Near(a.y, b.y); }
}  // namespace

bool ShapeFrame::SameAs(const ShapeFrame& o) const {
  return Near(pos, o.pos) && Near(rot, o.rot) && Near(scale, o.scale);
}

void Collider2D::Reflect(TypeBuilder<Collider2D>& t) {
  using C = Collider2D;
  t.accessor<bool>(
       "enabled", [](const C& c) { return c.enabled(); }, [](C& c, bool v) { c.SetEnabled(v); })
      .accessor<Vec2>(
          "offset", [](const C& c) { return c.offset(); }, [](C& c, Vec2 v) { c.SetOffset(v); })
      .accessor<bool>(
          "isTrigger", [](const C& c) { return c.isTrigger(); }, [](C& c, bool v) { c.SetTrigger(v); })
      .accessor<float>(
          "density", [](const C& c) { return c.density(); }, [](C& c, float v) { c.SetDensity(v); })
      .accessor<float>(
          "friction", [](const C& c) { return c.friction(); }, [](C& c, float v) { c.SetFriction(v); })
      .accessor<float>(
          "bounciness", [](const C& c) { return c.bounciness(); }, [](C& c, float v) { c.SetBounciness(v); })
      .accessor<bool>(
          "staticOnly", [](const C& c) { return c.staticOnly(); }, [](C& c, bool v) { c.SetStaticOnly(v); })
      .property("attachedRigidbody", [](const C& c) { return c.attachedRigidbody(); });
}

Collider2D::Collider2D() : serial_(++nextSerial) {}

Collider2D::~Collider2D() {
  // A collider that was never enabled has no world and nothing to take down.
  if (world_) {
    Detach();
    world_->RemoveCollider(this);
  }
}

void Collider2D::OnEnable() {
  world_ = &gameObject()->engine().EnsureSubsystem<PhysicsWorld>();
  world_->AddCollider(this);
}

void Collider2D::OnDisable() {
  if (!world_) return;
  Detach();
  world_->RemoveCollider(this);
}

// --- settings ------------------------------------------------------------------

void Collider2D::MarkShapeDirty() {
  // The flag is set even without a world; with one, the collider is also reported so that it gets
  // rebuilt.
  shapeDirty_ = true;
  if (world_) world_->MarkDirty(this);
}

void Collider2D::SetOffset(Vec2 o) {
  offset_ = o;
  MarkShapeDirty();
}

void Collider2D::SetTrigger(bool t) {
  if (isTrigger_ == t) return;
  isTrigger_ = t;
  // Matching shapes would otherwise be edited in place, and the fixtures would keep their old
  // sensor flag.
  recreate_ = true;
  MarkShapeDirty();
}

void Collider2D::SetDensity(float d) {
  density_ = d;
  ApplyMaterial();
  // Box2D does not recompute a body's mass when a fixture's density changes, so the body has to do
  // it after ApplyMaterial.
  if (attached_) attached_->ApplyMass();
}

void Collider2D::SetFriction(float f) {
  friction_ = f;
  ApplyMaterial();
}

void Collider2D::SetBounciness(float b) {
  bounciness_ = b;
  ApplyMaterial();
}

void Collider2D::SetStaticOnly(bool s) {
  if (s == staticOnly_) return;
  staticOnly_ = s;
  for (b2Fixture* f : fixtures_) f->Refilter();  // contacts already made are filtered again
}

void Collider2D::ApplyMaterial() {
  for (b2Fixture* f : fixtures_) {
    f->SetDensity(density_);
    f->SetFriction(friction_);
    f->SetRestitution(bounciness_);
  }
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // The attachment may be out of date after a change in the hierarchy, so pending changes are
  // settled before it is read.
  if (world_) world_->SyncStructure();
  return attached_;
}

bool Collider2D::OverlapPoint(Vec2 p) {
  if (world_) world_->Sync();
  for (b2Fixture* f : fixtures_)
    if (f->TestPoint({p.x, p.y})) return true;
  return false;
}

// --- building fixtures ---------------------------------------------------------------

Rigidbody2D* Collider2D::FindBody() const {
  // Walks from the collider's own object up to the root. A Rigidbody2D without a live Box2D body
  // is passed over, and the search goes on above it.
  for (GameObject* o = gameObject(); o; o = o->transform().parent() ? o->transform().parent()->gameObject() : nullptr)
    for (const auto& comp : o->components())
      if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()); rb && rb->body()) return rb;
  return nullptr;
}

ShapeFrame Collider2D::FrameOn(const Rigidbody2D* rb) const {
  const Transform& t = *transform();
  ShapeFrame f;
  f.scale = t.lossyScale();
  // On its own body's object, or with no body at all, the shapes need scaling only: the host body
  // already carries position and rotation.
  if (!rb || rb->gameObject() == gameObject()) return f;
  const Transform& bt = *rb->transform();
  float br = bt.rotation();
  // Turning the world offset back by the body's rotation gives body space: a collider at (10,2)
  // under a body at (10,0) turned by 90 degrees gets pos (2,0).
  f.pos = Rotate(t.position() - bt.position(), -br);
  f.rot = t.rotation() - br;
  return f;
}

void Collider2D::DestroyFixtures() {
  // Box2D ends the fixtures' touching contacts here (EndContact runs).
  for (b2Fixture* f : fixtures_) host_->DestroyFixture(f);
  fixtures_.clear();
}

void Collider2D::Detach() {
  // Fixtures go first, while the host is still alive. Destroying the static body first would free
  // them and leave dangling pointers in `fixtures_`.
  if (host_) DestroyFixtures();
  if (attached_) {
    // Off the list before ApplyMass runs, so that the body no longer has this collider listed when
    // it works out its mass.
    std::erase(attached_->colliders_, this);
    attached_->ApplyMass();
    attached_ = nullptr;
  }
  if (ownStatic_) world_->box2d().DestroyBody(ownStatic_);
  ownStatic_ = nullptr;
  host_ = nullptr;
}

void Collider2D::Rebuild(ShapeBuffer& scratch) {
  Rigidbody2D* want = FindBody();
  // A missing host means the first build or one after Detach. A static collider that stays static
  // keeps its body, which is only moved below.
  if (want != attached_ || !host_) {
    Detach();
    if (want) {
      attached_ = want;
      want->colliders_.push_back(this);
      host_ = want->body();
    } else {
      const Transform& t = *transform();
      Vec2 p = t.position();
      b2BodyDef def;
      def.position.Set(p.x, p.y);
      def.angle = t.rotation() * kDeg2Rad;
      ownStatic_ = world_->box2d().CreateBody(&def);
      host_ = ownStatic_;
    }
  } else if (ownStatic_) {
    const Transform& t = *transform();
    Vec2 p = t.position();
    ownStatic_->SetTransform({p.x, p.y}, t.rotation() * kDeg2Rad);
  }

  ShapeFrame frame = FrameOn(attached_);
  scratch.Clear();
  BuildShapes(frame, scratch);
  bool multi = scratch.size() > 1;
  // In-place editing needs the same number of fixtures, the same kinds in the same order, and no
  // pending change of the sensor flag.
  bool sameLayout = !recreate_ && multi == multiFixture_ && fixtures_.size() == scratch.size();
  // Circles come before polygons, here and where fixtures are created. With one circle and two
  // polygons, fixture 0 is the circle and fixture 2 takes polygons[1].
  for (size_t i = 0; sameLayout && i < fixtures_.size(); ++i)
    sameLayout = fixtures_[i]->GetType() == (i < scratch.circles.size() ? b2Shape::e_circle : b2Shape::e_polygon);

  if (sameLayout) {
    // Same pieces, new geometry: edit the shapes in place so touching
    // contacts carry on (a growing object does not touch anew every step).
    for (size_t i = 0; i < fixtures_.size(); ++i) {
      if (i < scratch.circles.size()) *static_cast<b2CircleShape*>(fixtures_[i]->GetShape()) = scratch.circles[i];
      else *static_cast<b2PolygonShape*>(fixtures_[i]->GetShape()) = scratch.polygons[i - scratch.circles.size()];
    }
    host_->SetTransform(host_->GetPosition(), host_->GetAngle());  // refreshes the broad-phase boxes
  } else {
    DestroyFixtures();
    multiFixture_ = multi;
    b2FixtureDef def;
    def.density = density_;
    def.friction = friction_;
    def.restitution = bounciness_;
    def.isSensor = isTrigger_;
    // ContactQueue reads this pointer back to find the collider behind a fixture.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    for (const b2CircleShape& c : scratch.circles) {
      // Box2D clones the shape in CreateFixture, so pointing into the scratch buffer is enough.
      def.shape = &c;
      fixtures_.push_back(host_->CreateFixture(&def));
    }
    for (const b2PolygonShape& p : scratch.polygons) {
      def.shape = &p;
      fixtures_.push_back(host_->CreateFixture(&def));
    }
  }
  recreate_ = false;
  shapeDirty_ = false;
  // Remember what was built: SyncTransform measures later changes against this frame and skips its
  // work while the version stays the same.
  builtFrame_ = frame;
  checkedVersion_ = transform()->version();
  // New or reshaped fixtures change the mass, and a sleeping host would not react to its new
  // shape.
  if (attached_) attached_->ApplyMass();
  host_->SetAwake(true);
}

void Collider2D::SyncTransform(ShapeBuffer& scratch) {
  std::uint64_t v = transform()->version();
  // An unchanged version means the Transform has not changed since the last check, which keeps
  // resting colliders cheap. Without a host there is nothing to move yet.
  if (v == checkedVersion_ || !host_) return;
  checkedVersion_ = v;
  if (attached_ && attached_->gameObject() == gameObject()) {
    // The body follows the object itself; only a new scale changes the shapes.
    if (!Near(transform()->lossyScale(), builtFrame_.scale)) Rebuild(scratch);
    return;
  }
  // A static collider, or one on a child: it may have been moved, rescaled or
  // put under another body.
  if (FindBody() != attached_) return Rebuild(scratch);
  // For a static collider this frame holds only the scale, so a plain move passes the comparison
  // and is handled below by moving the body, without a Rebuild.
  ShapeFrame f = FrameOn(attached_);
  if (!f.SameAs(builtFrame_)) return Rebuild(scratch);
  if (ownStatic_) {
    const Transform& t = *transform();
    Vec2 p = t.position();
    const b2Vec2& bp = ownStatic_->GetPosition();
    float a = t.rotation() * kDeg2Rad;
    if (bp.x != p.x || bp.y != p.y || !Near(ownStatic_->GetAngle(), a)) {
      // A static collider moved by hand or by an animation (a lid): the bodies resting on it would sleep on in
      // mid-air, and a sleeping body it moves into would never be pushed, so both are woken.
      WakeTouching(*ownStatic_);
      // The order matters: the contacts walked before the move belong to the old place, while the
      // query after it uses the fixture boxes at the new one.
      ownStatic_->SetTransform({p.x, p.y}, a);
      WakeOverlapping(*ownStatic_);
    }
  }
}

void Collider2D::WakeTouching(b2Body& body) {
  // The contact list also holds pairs whose boxes overlap without the shapes touching; those are
  // left asleep.
  for (b2ContactEdge* e = body.GetContactList(); e; e = e->next)
    if (e->contact->IsTouching()) e->other->SetAwake(true);
}

// Asks the broad phase for fixtures near each box of the body. Boxes are compared, not exact
// shapes, so a body that is merely close may be woken too.
void Collider2D::WakeOverlapping(b2Body& body) {
  struct Waker : b2QueryCallback {
    b2Body* self = nullptr;
    bool ReportFixture(b2Fixture* f) override {
      if (f->GetBody() != self) f->GetBody()->SetAwake(true);
      // Returning true keeps the query going; false would stop it at the first fixture found.
      return true;
    }
  } waker;
  waker.self = &body;
  for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) body.GetWorld()->QueryAABB(&waker, f->GetAABB(i));
}

std::string Collider2D::CheckContent() const {
  using namespace physical;
  // An empty text means no problem. The first one found is returned, in the order offset, density,
  // friction, bounciness.
  for (std::string p : {Within("offset", offset_, -kMaxSize, kMaxSize), Within("density", density_, 0, kMaxMass),
                        Within("friction", friction_, 0, kMaxFactor), Within("bounciness", bounciness_, 0, kMaxFactor)})
    if (!p.empty()) return p;
  return {};
}

}  // namespace eng
