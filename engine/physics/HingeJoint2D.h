#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class b2Body;
class b2Joint;

namespace eng {

class PhysicsWorld;
class Rigidbody2D;

// Pins this object's body (the nearest Rigidbody2D on it or above; the world
// when there is none) to `connectedBody` at `anchor`, leaving rotation free.
// With no connected body set it pins to the world. The joint is removed when
// either object goes, and the remaining body moves freely from then on.
class HingeJoint2D : public Component {
  ENG_COMPONENT(HingeJoint2D)
 public:
  ~HingeJoint2D() override;

  Rigidbody2D* connectedBody() const { return connectedBody_.get(); }
  void SetConnectedBody(Rigidbody2D* rb);
  // In this object's local space.
  Vec2 anchor() const { return anchor_; }
  void SetAnchor(Vec2 a);
  // In the connected object's local space (world space without one). Worked
  // out from `anchor` when autoConfigureConnectedAnchor is on.
  Vec2 connectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(Vec2 a);
  bool autoConfigureConnectedAnchor() const { return autoConnected_; }
  void SetAutoConfigureConnectedAnchor(bool on);
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool on);
  // Angle limits in degrees, relative to the pose when the joint was made.
  void SetLimits(bool use, float lowerDeg, float upperDeg);

  // The Box2D joint exists (brings pending joints up to date first).
  bool connected();
  b2Joint* joint() const { return joint_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  static void Reflect(TypeBuilder<HingeJoint2D>& t);
  void Changed();
  void Rebuild();
  void DestroyJoint();
  void JointGone() {
    joint_ = nullptr;
    bodyA_ = bodyB_ = nullptr;
  }

  Handle<Rigidbody2D> connectedBody_;
  Vec2 anchor_{};
  Vec2 connectedAnchor_{};
  bool autoConnected_ = true;
  bool enableCollision_ = false;
  bool useLimits_ = false;
  float lowerAngle_ = 0;
  float upperAngle_ = 0;

  PhysicsWorld* world_ = nullptr;
  b2Joint* joint_ = nullptr;
  b2Body* bodyA_ = nullptr;
  b2Body* bodyB_ = nullptr;
  bool dirty_ = true;
  size_t slot_ = 0;
};

}  // namespace eng
