#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Fixture;

namespace eng {

class PhysicsWorld;
class Rigidbody2D;

// Maps points of a collider's own space into the frame of the body it is on:
// the collider object's scale, then its rotation and position relative to the
// body's object.
struct ShapeFrame {
  Vec2 pos{};
  float rot = 0;  // degrees
  Vec2 scale{1, 1};
  Vec2 Map(Vec2 p) const { return pos + Rotate({p.x * scale.x, p.y * scale.y}, rot); }
  bool SameAs(const ShapeFrame& o) const;
};

struct ShapeBuffer;

// Base of every collider. A collider joins the nearest enabled Rigidbody2D on
// its object or above it; with none it is static where its object stands.
// Disabled colliders and colliders of inactive objects are out of the world:
// no contacts and invisible to queries. Switching isTrigger rebuilds the
// fixtures, so overlaps begin afresh.
class Collider2D : public Component {
  ENG_COMPONENT(Collider2D)
 public:
  ~Collider2D() override;
  std::string CheckContent() const override;

  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 o);
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool t);
  float density() const { return density_; }
  void SetDensity(float d);
  float friction() const { return friction_; }
  void SetFriction(float f);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float b);
  // Touches only the fixed world: solid colliders of static bodies (ground,
  // walls, fixed platforms). Moving bodies and trigger areas pass through it
  // and it through them, so a show of splinters pushes nothing about.
  bool staticOnly() const { return staticOnly_; }
  void SetStaticOnly(bool s);

  // The body it moves with; null when static. Brings pending attachments up to date.
  Rigidbody2D* attachedRigidbody() const;
  // World point inside one of its shapes (brings the world up to date first).
  bool OverlapPoint(Vec2 world);
  // Creation order; queries return colliders in this order.
  std::uint64_t serial() const { return serial_; }
  const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }
  // Made of several Box2D fixtures (a concave polygon); contacts are then
  // counted per collider pair so each pair begins once.
  bool multiFixture() const { return multiFixture_; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider2D();
  // Appends this collider's shapes; `frame` maps its local points to the body.
  virtual void BuildShapes(const ShapeFrame& frame, ShapeBuffer& out) const = 0;
  // Called by subclasses when their geometry changed.
  void MarkShapeDirty();

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;
  friend class ContactQueue;
  static void Reflect(TypeBuilder<Collider2D>& t);

  Rigidbody2D* FindBody() const;
  ShapeFrame FrameOn(const Rigidbody2D* rb) const;
  // Brings fixtures in line with attachment, geometry and flags.
  void Rebuild(ShapeBuffer& scratch);
  void DestroyFixtures();
  void Detach();  // fixtures and own static body gone, no attachment
  // Per step: reshape or move when its Transform changed.
  void SyncTransform(ShapeBuffer& scratch);
  static void WakeTouching(b2Body& body);
  static void WakeOverlapping(b2Body& body);
  void ApplyMaterial();

  Vec2 offset_{};
  bool isTrigger_ = false;
  float density_ = 1;
  float friction_ = 0.4f;
  float bounciness_ = 0;
  bool staticOnly_ = false;

  PhysicsWorld* world_ = nullptr;
  Rigidbody2D* attached_ = nullptr;
  b2Body* host_ = nullptr;       // body the fixtures are on
  b2Body* ownStatic_ = nullptr;  // when no Rigidbody2D holds it
  std::vector<b2Fixture*> fixtures_;
  ShapeFrame builtFrame_;
  std::uint64_t checkedVersion_ = 0;
  std::uint64_t serial_ = 0;
  size_t slot_ = 0;
  bool inDirtyList_ = false;
  bool recreate_ = false;  // sensor flag changed: new fixtures, new overlaps
  bool shapeDirty_ = false;
  bool multiFixture_ = false;
};

}  // namespace eng
