#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Joint;

namespace eng {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

const char* BodyTypeName(RigidbodyType2D t);
bool ParseBodyType(const std::string& s, RigidbodyType2D& out);

// Content writes body types by name ("Dynamic", "Kinematic", "Static").
template <>
struct FieldTraits<RigidbodyType2D> {
  static Value ToValue(RigidbodyType2D t) { return std::string(BodyTypeName(t)); }
  static bool FromValue(const Value& v, RigidbodyType2D& out);
  static void FromJson(const json& j, RigidbodyType2D& out, LoadContext& ctx);
};

// A Box2D body that moves its object. Colliders on the object and on children
// without a body of their own join it. The body exists while the component is
// enabled on an active object; before that the fields only remember what to
// build. Moving the object (its Transform) teleports the body. As in Box2D,
// kinematic bodies touch and sense dynamic bodies only.
class Rigidbody2D : public Component {
  ENG_COMPONENT(Rigidbody2D)
 public:
  ~Rigidbody2D() override;
  std::string CheckContent() const override;

  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D t);
  bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
  void SetKinematic(bool k) { SetBodyType(k ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

  // Zero while asleep. Setting replaces the velocity and wakes the body.
  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void SetAngularVelocity(float degPerSec);

  // Accumulated over the frame and applied during the next physics step.
  void AddForce(Vec2 f);
  void AddTorque(float t);
  // Changes the velocity at once by j / mass.
  void AddImpulse(Vec2 j);

  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float s);
  // The colliders' density gives the mass unless a mass was set.
  float mass() const;
  void SetMass(float m);
  float drag() const { return drag_; }
  void SetDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d);

  bool freezePositionX() const { return freezeX_; }
  bool freezePositionY() const { return freezeY_; }
  bool freezeRotation() const { return freezeRot_; }
  void SetFreezePositionX(bool f);
  void SetFreezePositionY(bool f);
  void SetFreezeRotation(bool f);
  void SetFreezeAll(bool f);

  // Continuous collision against other moving bodies (fast projectiles).
  bool continuous() const { return continuous_; }
  void SetContinuous(bool c);

  bool sleeping() const;
  void WakeUp();
  void Sleep();
  // Pose of the body (the object's world pose while in the world).
  Vec2 position() const;
  float rotation() const;

  b2Body* body() const { return body_; }
  const std::vector<Collider2D*>& attachedColliders() const { return colliders_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class Collider2D;
  static void Reflect(TypeBuilder<Rigidbody2D>& t);

  void CreateBody();
  void DestroyBody();
  // Before a step: follow a moved Transform, apply pending forces, rebuild
  // the frozen-axis joint when asked.
  void SyncBeforeStep();
  void ApplyForces();
  void WriteBack();
  void ApplyMass();
  void RebuildConstraint();
  void DropConstraint();
  Vec2 MaskFrozen(Vec2 v) const;

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float gravityScale_ = 1;
  float mass_ = 0;  // 0: from the colliders' density
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool freezeX_ = false;
  bool freezeY_ = false;
  bool freezeRot_ = false;
  bool continuous_ = false;
  Vec2 velocity_{};            // kept while there is no body
  float angularVelocity_ = 0;  // rad/s, kept while there is no body

  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  b2Joint* constraint_ = nullptr;  // holds frozen position axes
  bool constraintDirty_ = false;
  bool awakeBefore_ = false;
  std::vector<Collider2D*> colliders_;
  Vec2 force_{};
  float torque_ = 0;
  Vec2 pendingImpulse_{};
  std::uint64_t syncedVersion_ = 0;
  size_t slot_ = 0;  // index in the world's body list
};

}  // namespace eng
