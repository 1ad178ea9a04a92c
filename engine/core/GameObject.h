#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace eng {

class Engine;

class GameObject : public Object {
 public:
  GameObject(Engine& engine, std::string name);
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";

  Engine& engine() const { return engine_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool CompareTag(const std::string& t) const { return tag == t; }
  bool isDestroying() const { return destroying_; }
  bool dontDestroyOnLoad() const { return persistent_; }
  // Under construction by a loader: no callbacks, invisible to searches.
  bool isBuilding() const { return building_; }
  void MarkBuilding() { building_ = true; }

  // Path from its root, names joined by '/'.
  std::string Path() const;

  template <class T, class... A>
  T* AddComponent(A&&... a) {
    auto c = std::make_unique<T>(std::forward<A>(a)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  Component* AddComponent(const TypeInfo& type);
  // Builds a component without Awake, for loaders that fill fields first.
  Component* AddComponentDeferred(std::unique_ptr<Component> c);

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* ch : transform_.children())
      if (auto* t = ch->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* ch : transform_.children()) ch->gameObject()->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->transform_.parent() ? o->transform_.parent()->gameObject() : nullptr)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  Component* GetComponent(const TypeInfo& type) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Runs the operation on every component of this object that registered it,
  // in component order; false when none did or the object is inactive.
  bool SendMessage(const std::string& op, std::span<const Value> args = {});
  bool SendMessage(const std::string& op, const Value& arg) { return SendMessage(op, std::span<const Value>(&arg, 1)); }

 private:
  friend class Engine;
  friend class Transform;
  void Attach(std::unique_ptr<Component> c);
  void OnHierarchyChanged(bool wasActive);
  void PropagateActive(bool parentActive);

  Engine& engine_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  bool persistent_ = false;
  bool building_ = false;  // under construction by a loader: no callbacks yet
  long long seq_ = 0;
};

}  // namespace eng

// Object and component reference fields work wherever objects are known.
#include "engine/content/RefTraits.h"
