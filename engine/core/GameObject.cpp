/*
 * Keeps a game object's components and active state, and tells the engine when a component becomes
 * active or the object goes inactive. An object is active in the hierarchy when its own flag and
 * its parent's state are both on, and a change runs down the tree from parent to child. While an
 * object is being built its state still updates, but the engine is not told.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"

namespace eng {

GameObject::GameObject(Engine& engine, std::string n) : name(std::move(n)), engine_(engine), transform_(this) {}

GameObject::~GameObject() {
  // Components first: their destructors may still look at the object.
  components_.clear();
}

std::string GameObject::Path() const {
  std::string p = name;
  // Walks up and prepends: for C under B under A, "C" becomes "B/C", then "A/B/C".
  for (Transform* t = transform_.parent(); t; t = t->parent()) p = t->gameObject()->name + "/" + p;
  return p;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = AddComponentDeferred(std::move(c));
  // On an inactive object the component waits until PropagateActive announces it.
  if (!building_ && activeInHierarchy_) engine_.OnComponentActivated(raw);
}

Component* GameObject::AddComponentDeferred(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->owner_ = this;
  raw->seq_ = ++engine_.seq_;
  components_.push_back(std::move(c));
  return raw;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
  if (!type.create) return nullptr;
  auto c = type.create();
  Component* raw = c.get();
  Attach(std::move(c));
  return raw;
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
  for (auto& c : components_)
    if (c->Type().IsA(type)) return c.get();
  return nullptr;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool was = activeInHierarchy_;
  activeSelf_ = active;
  OnHierarchyChanged(was);
}

void GameObject::OnHierarchyChanged(bool wasActive) {
  Transform* p = transform_.parent();
  // A root has no parent to hold it back, so its own flag decides.
  bool parentActive = p ? p->gameObject()->activeInHierarchy_ : true;
  (void)wasActive;
  PropagateActive(parentActive);
}

void GameObject::PropagateActive(bool parentActive) {
  bool now = activeSelf_ && parentActive;
  // Children take nothing but this result from above, so when it is unchanged the whole subtree
  // can be skipped.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (!building_) {
    if (now) {
      // An index, unlike an iterator, survives a callback that adds a component and makes the
      // vector reallocate.
      for (size_t i = 0; i < components_.size(); ++i) engine_.OnComponentActivated(components_[i].get());
    } else {
      engine_.OnObjectDeactivated(this);
    }
  }
  // Copied so that a callback changing the child list does not disturb the loop.
  std::vector<Transform*> kids = transform_.children();
  for (Transform* k : kids) k->gameObject()->PropagateActive(now);
}

bool GameObject::SendMessage(const std::string& op, std::span<const Value> args) {
  if (!activeInHierarchy_) return false;
  bool any = false;
  for (size_t i = 0; i < components_.size(); ++i) {
    Value ignored;
    any |= components_[i]->Invoke(op, args, &ignored);
  }
  return any;
}

}  // namespace eng
