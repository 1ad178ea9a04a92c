#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeInfo.h"

namespace eng {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

struct PointerEvent {
  Vec2 screen;  // reference pixels, origin top-left
  Vec2 world;   // through the world camera
  int pointerId = 0;
};

// Behaviour attached to a GameObject. Callbacks reach only components of
// objects that are active in the hierarchy; Update and FixedUpdate also need
// the component to be enabled.
class Component : public Object {
 public:
  ~Component() override;

  static const TypeInfo& StaticType();
  virtual const TypeInfo& Type() const { return StaticType(); }

  GameObject* gameObject() const { return owner_; }
  Transform* transform() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& t) const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool e);
  // Enabled and on an object active in the hierarchy.
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update(float /*dt*/) {}
  virtual void FixedUpdate(float /*dt*/) {}
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerStay2D(Collider2D&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationFocus(bool) {}

  // Routines of this component; they stop when its object is destroyed or
  // deactivated.
  void StartRoutine(const std::string& name, Routine r);
  void StopRoutine(const std::string& name);
  void StopAllRoutines();
  bool IsRoutineRunning(const std::string& name) const;

  // Checked by the content loader once the fields are read: a non-empty
  // answer rejects the file with that problem (tables too short, ...).
  virtual std::string CheckContent() const { return {}; }
  // Checked once the whole tree of the file is built and its references
  // resolved, for rules about children and neighbouring components.
  virtual std::string CheckBuiltContent() const { return {}; }

  // Invokes a registered operation on this component; false when absent.
  bool Invoke(const std::string& op, std::span<const Value> args, Value* result = nullptr);

  bool awoken() const { return awoken_; }
  bool started() const { return started_; }

 private:
  friend class GameObject;
  friend class Engine;
  static void Reflect(TypeBuilder<Component>&) {}

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool inUpdateList_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered and not yet matched by OnDisable
  long long seq_ = 0;
};

}  // namespace eng
