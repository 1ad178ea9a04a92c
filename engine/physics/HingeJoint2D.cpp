/*
 * Holds a Box2D revolute joint between the nearest body at or above this object and the connected
 * body, with the world's anchor body standing in for a missing one. Setters only store the value
 * and mark the joint dirty; Rebuild later compares bodies and flag, and replaces the joint if
 * something differs. OnEnable has to come first, since Rebuild uses the world it sets.
 */
#include "engine/physics/HingeJoint2D.h"

#include <box2d/box2d.h>

#include "engine/content/RefTraits.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

ENG_REGISTER(HingeJoint2D)

void HingeJoint2D::Reflect(TypeBuilder<HingeJoint2D>& t) {
  using H = HingeJoint2D;
  // A plain field: content resolves the reference after the whole tree is
  // built. The world notices a changed body at its next sync.
  t.field("connectedBody", &H::connectedBody_)
      .accessor<Vec2>(
          "anchor", [](const H& h) { return h.anchor(); }, [](H& h, Vec2 v) { h.SetAnchor(v); })
      .accessor<Vec2>(
          "connectedAnchor", [](const H& h) { return h.connectedAnchor(); },
          [](H& h, Vec2 v) { h.SetConnectedAnchor(v); })
      .accessor<bool>(
          "autoConfigureConnectedAnchor", [](const H& h) { return h.autoConfigureConnectedAnchor(); },
          [](H& h, bool v) { h.SetAutoConfigureConnectedAnchor(v); })
      .accessor<bool>(
          "enableCollision", [](const H& h) { return h.enableCollision(); },
          [](H& h, bool v) { h.SetEnableCollision(v); })
      .accessor<bool>(
          "useLimits", [](const H& h) { return h.useLimits_; },
          [](H& h, bool v) { h.SetLimits(v, h.lowerAngle_, h.upperAngle_); })
      .accessor<float>(
          "lowerAngle", [](const H& h) { return h.lowerAngle_; },
          [](H& h, float v) { h.SetLimits(h.useLimits_, v, h.upperAngle_); })
      .accessor<float>(
          "upperAngle", [](const H& h) { return h.upperAngle_; },
          [](H& h, float v) { h.SetLimits(h.useLimits_, h.lowerAngle_, v); })
      .property("connected", [](const H& h) { return h.joint_ != nullptr; });
}

HingeJoint2D::~HingeJoint2D() {
  if (world_) {
    DestroyJoint();
    world_->RemoveJoint(this);
  }
}

void HingeJoint2D::OnEnable() {
  world_ = &gameObject()->engine().EnsureSubsystem<PhysicsWorld>();
  world_->AddJoint(this);
  // Marks the joint dirty once `world_` is set, so that the world hears of it; settings made
  // earlier only raised the flag.
  Changed();
}

void HingeJoint2D::OnDisable() {
  if (!world_) return;
  DestroyJoint();
  world_->RemoveJoint(this);
  // Cleared so that the destructor does not take the joint out of the world a second time.
  world_ = nullptr;
}

void HingeJoint2D::Changed() {
  dirty_ = true;
  if (world_) world_->MarkJointsDirty();
}

void HingeJoint2D::SetConnectedBody(Rigidbody2D* rb) {
  connectedBody_ = Handle<Rigidbody2D>(rb);
  Changed();
}
void HingeJoint2D::SetAnchor(Vec2 a) {
  anchor_ = a;
  Changed();
}
void HingeJoint2D::SetConnectedAnchor(Vec2 a) {
  connectedAnchor_ = a;
  Changed();
}
void HingeJoint2D::SetAutoConfigureConnectedAnchor(bool on) {
  autoConnected_ = on;
  Changed();
}
void HingeJoint2D::SetEnableCollision(bool on) {
  enableCollision_ = on;
  Changed();
}
void HingeJoint2D::SetLimits(bool use, float lowerDeg, float upperDeg) {
  useLimits_ = use;
  lowerAngle_ = lowerDeg;
  upperAngle_ = upperDeg;
  Changed();
}

bool HingeJoint2D::connected() {
  // Bodies or settings may have changed since the last sync, so the structure is updated before
  // the answer is given.
  if (world_) world_->SyncStructure();
  return joint_ != nullptr;
}

void HingeJoint2D::DestroyJoint() {
  if (joint_ && world_) world_->box2d().DestroyJoint(joint_);
  JointGone();
}

void HingeJoint2D::Rebuild() {
  b2Body* a = world_->anchor();
  // Bodies without a live Box2D body are skipped. If none is found up to the root, the joint hangs
  // on the world's anchor.
  for (GameObject* o = gameObject(); o; o = o->transform().parent() ? o->transform().parent()->gameObject() : nullptr)
    if (auto* rb = o->GetComponent<Rigidbody2D>(); rb && rb->body()) {
      a = rb->body();
      break;
    }
  // A connected body that was set and has gone takes the joint with it.
  Rigidbody2D* other = connectedBody_.get();
  // The generation tells "never set" from "set but gone": a zero one joins to the world's anchor,
  // while a lost body leaves no joint at all.
  bool lost = connectedBody_.id().gen != 0 && (!other || !other->body());
  b2Body* b = other && other->body() ? other->body() : world_->anchor();
  // Comparing the Box2D bodies catches a body that was replaced or moved in the hierarchy even
  // though no setter ran.
  if (!dirty_ && joint_ && a == bodyA_ && b == bodyB_) return;
  DestroyJoint();
  dirty_ = false;
  // Box2D does not allow a joint from a body to itself. This happens, for example, when neither
  // side has a body and both fall back to the anchor.
  if (lost || a == b) return;

  Vec2 w = transform()->TransformPoint(anchor_);
  b2Vec2 world(w.x, w.y);
  b2RevoluteJointDef d;
  d.bodyA = a;
  d.bodyB = b;
  d.localAnchorA = a->GetLocalPoint(world);
  if (autoConnected_) {
    d.localAnchorB = b->GetLocalPoint(world);
    // The computed anchor is written back in the connected object's space, or in world space
    // without one. A hinge at (3,2) on an unturned, unscaled object at (1,2) stores (2,0).
    connectedAnchor_ = other ? other->transform()->InverseTransformPoint(w) : w;
  } else {
    Vec2 cw = other ? other->transform()->TransformPoint(connectedAnchor_) : connectedAnchor_;
    d.localAnchorB = b->GetLocalPoint({cw.x, cw.y});
  }
  // The pose at build time counts as angle zero, so limits of -30 and 30 allow 30 degrees either
  // way from how the bodies stand now.
  d.referenceAngle = b->GetAngle() - a->GetAngle();
  d.collideConnected = enableCollision_;
  d.enableLimit = useLimits_;
  d.lowerAngle = lowerAngle_ * kDeg2Rad;
  d.upperAngle = upperAngle_ * kDeg2Rad;
  d.userData.pointer = reinterpret_cast<uintptr_t>(this);
  joint_ = world_->box2d().CreateJoint(&d);
  // Kept for the comparison at the top of the next Rebuild.
  bodyA_ = a;
  bodyB_ = b;
  // Sleeping bodies would ignore the new joint until something else woke them.
  a->SetAwake(true);
  b->SetAwake(true);
}

}  // namespace eng
