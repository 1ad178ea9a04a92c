/*
 * Ties an object's transform to a Box2D body and keeps the settings that outlive that body.
 * OnEnable builds a body from the fields, setters update the field and, where needed, the live
 * body, and OnDisable saves the motion before destroying it. In each step the world calls
 * SyncBeforeStep, ApplyForces and WriteBack in that order, with the Box2D step between the last
 * two. The transform's version number tells a move made by other code from one made by WriteBack.
 * Callers use degrees; angularVelocity_ and Box2D use radians.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicalLimits.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

ENG_REGISTER(Rigidbody2D)

namespace {
b2BodyType ToBox2D(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}
bool IsZero(Vec2 v) { return v.x == 0 && v.y == 0; }
// Degrees written back and read again differ in the last bits.
bool SameAngle(float a, float b) { return std::fabs(a - b) <= 1e-6f * std::max(1.0f, std::fabs(a)); }
}  // namespace

// ParseBodyType compares against these strings, so changing one also changes what files and
// scripts must write.
const char* BodyTypeName(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic: return "Kinematic";
    case RigidbodyType2D::Static: return "Static";
    default: return "Dynamic";
  }
}

bool ParseBodyType(const std::string& s, RigidbodyType2D& out) {
  for (auto t : {RigidbodyType2D::Dynamic, RigidbodyType2D::Kinematic, RigidbodyType2D::Static})
    if (s == BodyTypeName(t)) return out = t, true;
  return false;
}

bool FieldTraits<RigidbodyType2D>::FromValue(const Value& v, RigidbodyType2D& out) {
  if (auto* s = v.As<std::string>()) return ParseBodyType(*s, out);
  int i;
  // The number is cast straight to the enum, so only 0 to 2 are let through and the order of the
  // enum's members matters.
  if (!v.ToInt(i) || i < 0 || i > 2) return false;
  out = static_cast<RigidbodyType2D>(i);
  return true;
}

// Stricter than FromValue: only the names are accepted, and a number is reported as a failure.
void FieldTraits<RigidbodyType2D>::FromJson(const json& j, RigidbodyType2D& out, LoadContext& ctx) {
  if (!j.is_string() || !ParseBodyType(j.get<std::string>(), out))
    ctx.Fail(std::string("expected \"Dynamic\", \"Kinematic\" or \"Static\", got ") +
             (j.is_string() ? "\"" + j.get<std::string>() + "\"" : JsonTypeName(j)));
}

void Rigidbody2D::Reflect(TypeBuilder<Rigidbody2D>& t) {
  using R = Rigidbody2D;
  // Writes go through the setters and not the fields, so a change at run time also reaches the
  // live body.
  t.accessor<RigidbodyType2D>(
       "bodyType", [](const R& r) { return r.bodyType(); }, [](R& r, RigidbodyType2D v) { r.SetBodyType(v); })
      .accessor<bool>(
          "isKinematic", [](const R& r) { return r.isKinematic(); }, [](R& r, bool v) { r.SetKinematic(v); })
      .accessor<Vec2>(
          "velocity", [](const R& r) { return r.velocity(); }, [](R& r, Vec2 v) { r.SetVelocity(v); })
      .accessor<float>(
          "angularVelocity", [](const R& r) { return r.angularVelocity(); },
          [](R& r, float v) { r.SetAngularVelocity(v); })
      .accessor<float>(
          "gravityScale", [](const R& r) { return r.gravityScale(); }, [](R& r, float v) { r.SetGravityScale(v); })
      .accessor<float>(
          "mass", [](const R& r) { return r.mass(); }, [](R& r, float v) { r.SetMass(v); })
      .accessor<float>(
          "drag", [](const R& r) { return r.drag(); }, [](R& r, float v) { r.SetDrag(v); })
      .accessor<float>(
          "angularDrag", [](const R& r) { return r.angularDrag(); }, [](R& r, float v) { r.SetAngularDrag(v); })
      .accessor<bool>(
          "freezePositionX", [](const R& r) { return r.freezePositionX(); },
          [](R& r, bool v) { r.SetFreezePositionX(v); })
      .accessor<bool>(
          "freezePositionY", [](const R& r) { return r.freezePositionY(); },
          [](R& r, bool v) { r.SetFreezePositionY(v); })
      .accessor<bool>(
          "freezeRotation", [](const R& r) { return r.freezeRotation(); }, [](R& r, bool v) { r.SetFreezeRotation(v); })
      .accessor<bool>(
          "continuous", [](const R& r) { return r.continuous(); }, [](R& r, bool v) { r.SetContinuous(v); })
      .property("sleeping", [](const R& r) { return r.sleeping(); })
      .property("position", [](const R& r) { return r.position(); })
      .property("rotation", [](const R& r) { return r.rotation(); })
      .op("AddForce", &R::AddForce)
      .op("AddImpulse", &R::AddImpulse)
      .op("AddTorque", &R::AddTorque)
      .op("WakeUp", &R::WakeUp)
      .op("Sleep", &R::Sleep);
}

// A component destroyed while enabled must take its body along, because the body's user pointer
// refers to this object.
Rigidbody2D::~Rigidbody2D() {
  if (world_) DestroyBody();
}

// --- lifecycle -----------------------------------------------------------------

void Rigidbody2D::OnEnable() {
  world_ = &gameObject()->engine().EnsureSubsystem<PhysicsWorld>();
  CreateBody();
}

void Rigidbody2D::OnDisable() {
  if (!world_) return;
  if (body_) {
    // Saved so that the body made on the next enable carries on with the same motion. The spin is
    // read from the body directly because angularVelocity() returns degrees.
    velocity_ = velocity();
    angularVelocity_ = body_->GetAngularVelocity();
  }
  DestroyBody();
}

void Rigidbody2D::CreateBody() {
  Transform& t = *transform();
  Vec2 p = t.position();
  Vec2 v = MaskFrozen(velocity_);
  b2BodyDef def;
  def.type = ToBox2D(bodyType_);
  def.position.Set(p.x, p.y);
  def.angle = t.rotation() * kDeg2Rad;
  def.linearVelocity.Set(v.x, v.y);
  def.angularVelocity = freezeRot_ ? 0 : angularVelocity_;
  def.linearDamping = drag_;
  def.angularDamping = angularDrag_;
  def.gravityScale = gravityScale_;
  def.fixedRotation = freezeRot_;
  def.bullet = continuous_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = world_->box2d().CreateBody(&def);
  // The body was just given this pose, so recording the version keeps the next SyncBeforeStep from
  // taking it for a move.
  syncedVersion_ = t.version();
  ApplyMass();
  // Queues the colliders below this object; their fixtures, and the mass those bring, come with
  // the next structure sync.
  world_->AddBody(this);
}

void Rigidbody2D::DestroyBody() {
  if (!body_) {
    world_ = nullptr;
    return;
  }
  // Colliders on it fall back to the next body above, or become static, at
  // the next sync; their fixtures go with the body now.
  std::vector<Collider2D*> orphans;
  // Emptying colliders_ first means the loop does not depend on what the collider calls do to that
  // list.
  orphans.swap(colliders_);
  for (Collider2D* c : orphans) {
    c->DestroyFixtures();
    c->attached_ = nullptr;
    c->host_ = nullptr;
    world_->MarkDirty(c);
  }
  DropConstraint();
  world_->RemoveBody(this);
  world_->box2d().DestroyBody(body_);  // hinge joints on it say goodbye
  body_ = nullptr;
  world_ = nullptr;
}

// --- per step ------------------------------------------------------------------

void Rigidbody2D::SyncBeforeStep() {
  Transform& t = *transform();
  std::uint64_t v = t.version();
  // WriteBack records the version after its own writes, so a difference here means that something
  // else touched the transform.
  if (v != syncedVersion_) {
    syncedVersion_ = v;
    Vec2 p = t.position();
    float a = t.rotation() * kDeg2Rad;
    const b2Vec2& bp = body_->GetPosition();
    // A new version need not mean a new pose, and waking the body each time would keep it from
    // ever resting. The angle tolerance is 1e-6 up to one radian and then grows in proportion, to
    // 1e-5 at 10 radians.
    if (bp.x != p.x || bp.y != p.y || !SameAngle(body_->GetAngle(), a)) {
      body_->SetTransform({p.x, p.y}, a);
      body_->SetAwake(true);
      // The joint is anchored at the old place and would drag the body back there. The rebuild
      // below runs after the teleport, so it uses the new centre.
      if (constraint_ || freezeX_ || freezeY_) constraintDirty_ = true;
    }
  }
  if (constraintDirty_) RebuildConstraint();
  // An impulse given before the body had its fixtures waits for their mass.
  if (!IsZero(pendingImpulse_)) {
    body_->ApplyLinearImpulseToCenter({pendingImpulse_.x, pendingImpulse_.y}, true);
    pendingImpulse_ = {};
  }
}

void Rigidbody2D::ApplyForces() {
  awakeBefore_ = body_->IsAwake();
  if (!IsZero(force_)) body_->ApplyForceToCenter({force_.x, force_.y}, true);
  if (torque_ != 0) body_->ApplyTorque(torque_, true);
  // The sums last for one step, so a lasting force has to be added again before each step.
  force_ = {};
  torque_ = 0;
  // Also covers a body the forces have just woken, so that WriteBack copies its pose even if it
  // falls asleep during the step.
  if (body_->IsAwake()) awakeBefore_ = true;
}

void Rigidbody2D::WriteBack() {
  // A body asleep before and after the step has not moved, and the step does not move static ones,
  // so their transforms and versions stay untouched.
  if (body_->GetType() == b2_staticBody || (!awakeBefore_ && !body_->IsAwake())) return;
  Transform& t = *transform();
  const b2Vec2& p = body_->GetPosition();
  t.SetPosition({p.x, p.y});
  t.SetRotation(body_->GetAngle() * kRad2Deg);
  // Read after both writes, or the next SyncBeforeStep would take them for an outside move.
  syncedVersion_ = t.version();
}

// --- mass and constraints ---------------------------------------------------------

void Rigidbody2D::ApplyMass() {
  if (!body_) return;
  // Starts from what the fixtures' densities give, then scales the inertia along with the mass:
  // fixtures weighing 2 with mass_ at 6 give k = 3, so the inertia triples. A mass_ of 0 keeps the
  // fixtures' own values.
  body_->ResetMassData();
  if (mass_ > 0 && body_->GetType() == b2_dynamicBody) {
    b2MassData md;
    body_->GetMassData(&md);
    // A body without fixtures may have no mass to divide by; its inertia is then left alone.
    float k = md.mass > 0 ? mass_ / md.mass : 1;
    md.mass = mass_;
    md.I *= k;
    body_->SetMassData(&md);
  }
  // The joint is anchored at the centre of mass, which new mass data may have shifted.
  if (freezeX_ || freezeY_) constraintDirty_ = true;
}

void Rigidbody2D::DropConstraint() {
  if (constraint_ && world_) world_->box2d().DestroyJoint(constraint_);
  // Box2D does not call SayGoodbye for a joint destroyed explicitly, so the pointer is cleared
  // here.
  constraint_ = nullptr;
}

// Box2D has no per-axis lock: a wheel joint to the world keeps one axis (and
// leaves rotation free), a revolute joint keeps both.
void Rigidbody2D::RebuildConstraint() {
  constraintDirty_ = false;
  DropConstraint();
  // Joints cannot move static or kinematic bodies, so for those the old joint is dropped and none
  // is made.
  if (!body_ || body_->GetType() != b2_dynamicBody || (!freezeX_ && !freezeY_)) return;
  b2Vec2 c = body_->GetWorldCenter();
  if (freezeX_ && freezeY_) {
    b2RevoluteJointDef d;
    d.Initialize(world_->anchor(), body_, c);
    constraint_ = world_->box2d().CreateJoint(&d);
  } else {
    b2WheelJointDef d;
    // The axis passed is the one left free: freezing X gives (0, 1), so the body slides up and
    // down but not sideways. Zero stiffness and damping switch off the wheel's spring along that
    // axis.
    d.Initialize(world_->anchor(), body_, c, freezeX_ ? b2Vec2(0, 1) : b2Vec2(1, 0));
    d.stiffness = 0;
    d.damping = 0;
    constraint_ = world_->box2d().CreateJoint(&d);
  }
  // Removes speed left over from before the freeze, so the joint need not fight it: with X frozen,
  // (3, 2) becomes (0, 2).
  b2Vec2 v = body_->GetLinearVelocity();
  Vec2 m = MaskFrozen({v.x, v.y});
  body_->SetLinearVelocity({m.x, m.y});
}

Vec2 Rigidbody2D::MaskFrozen(Vec2 v) const { return {freezeX_ ? 0 : v.x, freezeY_ ? 0 : v.y}; }

// --- properties --------------------------------------------------------------------

void Rigidbody2D::SetBodyType(RigidbodyType2D t) {
  if (bodyType_ == t) return;
  bodyType_ = t;
  if (!body_) return;
  body_->SetType(ToBox2D(t));
  // SetType recomputes the mass from the fixtures, so mass_ has to be applied again after it.
  ApplyMass();
  constraintDirty_ = true;
  // Done at once and not at the next sync, as a change to Dynamic may need a joint and a change
  // away from it must drop one.
  RebuildConstraint();
}

Vec2 Rigidbody2D::velocity() const {
  if (!body_) return velocity_;
  if (!body_->IsAwake()) return {};
  const b2Vec2& v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
  v = MaskFrozen(v);
  velocity_ = v;
  if (!body_ || body_->GetType() == b2_staticBody) return;
  body_->SetLinearVelocity({v.x, v.y});
  body_->SetAwake(true);
}

float Rigidbody2D::angularVelocity() const {
  if (!body_) return angularVelocity_ * kRad2Deg;
  return body_->IsAwake() ? body_->GetAngularVelocity() * kRad2Deg : 0;
}

void Rigidbody2D::SetAngularVelocity(float degPerSec) {
  angularVelocity_ = degPerSec * kDeg2Rad;
  // With rotation frozen the value stays in the field and the body is not given it.
  if (!body_ || body_->GetType() == b2_staticBody || freezeRot_) return;
  body_->SetAngularVelocity(angularVelocity_);
  body_->SetAwake(true);
}

// Only added up here; ApplyForces hands the sum over in the next step, so calls made before there
// is a body count too.
void Rigidbody2D::AddForce(Vec2 f) { force_ += f; }
void Rigidbody2D::AddTorque(float t) { torque_ += t; }

void Rigidbody2D::AddImpulse(Vec2 j) {
  if (!body_) {
    pendingImpulse_ += j;
    return;
  }
  world_->SyncStructure();  // the fixtures' mass must be in place
  body_->ApplyLinearImpulseToCenter({j.x, j.y}, true);
}

void Rigidbody2D::SetGravityScale(float s) {
  gravityScale_ = s;
  if (body_) {
    body_->SetGravityScale(s);
    body_->SetAwake(true);
  }
}

float Rigidbody2D::mass() const {
  if (!body_) return mass_;
  // The mass comes from the fixtures, which may still be pending, so this const getter can rebuild
  // colliders.
  world_->SyncStructure();
  return body_->GetMass();
}

void Rigidbody2D::SetMass(float m) {
  // NaN and negative values also become 0, which leaves the mass to the fixtures' densities.
  mass_ = m > 0 ? m : 0;
  ApplyMass();
}

void Rigidbody2D::SetDrag(float d) {
  drag_ = d;
  if (body_) body_->SetLinearDamping(d);
}

void Rigidbody2D::SetAngularDrag(float d) {
  angularDrag_ = d;
  if (body_) body_->SetAngularDamping(d);
}

// The joint is rebuilt in the next SyncBeforeStep, so changing both axes between steps costs one
// rebuild.
void Rigidbody2D::SetFreezePositionX(bool f) {
  freezeX_ = f;
  constraintDirty_ = true;
}

void Rigidbody2D::SetFreezePositionY(bool f) {
  freezeY_ = f;
  constraintDirty_ = true;
}

void Rigidbody2D::SetFreezeRotation(bool f) {
  freezeRot_ = f;
  // Without a body the flag is enough, since CreateBody reads it.
  if (!body_) return;
  body_->SetFixedRotation(f);  // resets the mass data
  ApplyMass();
}

void Rigidbody2D::SetFreezeAll(bool f) {
  SetFreezePositionX(f);
  SetFreezePositionY(f);
  SetFreezeRotation(f);
}

void Rigidbody2D::SetContinuous(bool c) {
  continuous_ = c;
  if (body_) body_->SetBullet(c);
}

bool Rigidbody2D::sleeping() const { return body_ && body_->GetType() != b2_staticBody && !body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}

void Rigidbody2D::Sleep() {
  if (body_) body_->SetAwake(false);
}

// While there is a body its pose is returned, so a transform moved since the last sync shows here
// only after the next one.
Vec2 Rigidbody2D::position() const {
  if (!body_) return transform()->position();
  const b2Vec2& p = body_->GetPosition();
  return {p.x, p.y};
}

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * kRad2Deg : transform()->rotation(); }

// Reports the first field out of range, in the order listed. Gravity scale may be negative, which
// makes a body rise under downward gravity, while mass and both drags start at 0.
std::string Rigidbody2D::CheckContent() const {
  using namespace physical;
  // A mass of 0 means "from the colliders' density".
  for (std::string p :
       {Within("mass", mass_, 0, kMaxMass), Within("gravityScale", gravityScale_, -kMaxFactor, kMaxFactor),
        Within("drag", drag_, 0, kMaxFactor), Within("angularDrag", angularDrag_, 0, kMaxFactor),
        Within("velocity", velocity_, -kMaxSpeed, kMaxSpeed),
        Within("angularVelocity", angularVelocity_, -kMaxSpeed, kMaxSpeed)})
    if (!p.empty()) return p;
  return {};
}

}  // namespace eng
