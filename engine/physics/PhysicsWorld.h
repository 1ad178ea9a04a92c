#pragma once
#include <box2d/box2d.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"
#include "engine/physics/ContactQueue.h"
#include "engine/physics/ShapeBuffer.h"

namespace eng {

class Collider2D;
class Engine;
class HingeJoint2D;
class Rigidbody2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point{};
  Vec2 normal{};
  float distance = 0;
};

// The Box2D world behind the engine, one per Engine (components reach it with
// EnsureSubsystem<PhysicsWorld>()). Each physics step: bring bodies and
// fixtures in line with the objects (moved transforms teleport bodies, scale
// changes reshape fixtures, pending forces apply), step with 8 velocity and
// 3 position iterations, write body poses back to transforms, then deliver
// contact-begin and trigger-enter, then trigger-stay.
class PhysicsWorld : public Subsystem, private b2DestructionListener, private b2ContactFilter {
 public:
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Vec2 gravity() const;
  void SetGravity(Vec2 g);

  void PhysicsStep(float dt) override;

  // Queries see the world as the objects stand now. Results are in collider
  // creation order, triggers included, each collider once.
  void OverlapCircle(Vec2 center, float radius, std::vector<Collider2D*>& out);
  void OverlapPoint(Vec2 point, std::vector<Collider2D*>& out);
  // Nearest collider along the ray within `distance`; false when none.
  bool Raycast(Vec2 origin, Vec2 direction, float distance, RaycastHit2D& hit);

  // Builds pending bodies, fixtures and joints, then follows moved transforms.
  void Sync();
  // Only the pending structure (cheap when nothing changed).
  void SyncStructure(bool checkAllJoints = false);

  b2World& box2d() { return world_; }
  // Fixture-less static body that world-anchored joints attach to.
  b2Body* anchor() const { return anchor_; }
  Engine& engine() const { return engine_; }
  size_t bodyCount() const { return bodies_.size(); }
  size_t colliderCount() const { return colliders_.size(); }

 private:
  friend class Rigidbody2D;
  friend class Collider2D;
  friend class HingeJoint2D;

  void AddBody(Rigidbody2D* rb);
  void RemoveBody(Rigidbody2D* rb);
  void AddCollider(Collider2D* c);
  void RemoveCollider(Collider2D* c);
  void AddJoint(HingeJoint2D* j);
  void RemoveJoint(HingeJoint2D* j);
  void MarkDirty(Collider2D* c);
  void MarkJointsDirty() { jointsDirty_ = true; }
  void SyncTransforms();
  void SortBySerial(std::vector<Collider2D*>& out) const;

  template <class T>
  static void SwapRemove(std::vector<T*>& list, T* item) {
    size_t i = item->slot_;
    if (i >= list.size() || list[i] != item) return;
    list[i] = list.back();
    list[i]->slot_ = i;
    list.pop_back();
  }

  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture*) override {}
  // Box2D's group and mask rules, then a static-only collider meets nothing
  // but solid fixtures of static bodies.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  Engine& engine_;
  b2World world_;
  b2Body* anchor_ = nullptr;
  ContactQueue contacts_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::vector<HingeJoint2D*> joints_;
  std::vector<Collider2D*> dirty_;
  std::vector<Collider2D*> subtree_;
  ShapeBuffer scratch_;
  bool jointsDirty_ = false;
};

}  // namespace eng
