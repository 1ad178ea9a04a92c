/*
 * Stores each pose relative to the parent and computes world values on demand by recursing up the
 * parent links, so moving a parent needs no update of its children. World setters convert into the
 * parent's space before storing. SetPosition, SetRotation and SetParent call Touch after storing,
 * which lets a reader of version detect a change anywhere up the chain.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <string_view>

#include "engine/core/GameObject.h"

namespace eng {

// The counter is shared by all transforms, so a later change gets a higher number: own 5 and
// parent 9 give version 9, and touching either then gives at least 10.
void Transform::Touch() { version_ = ++counter_; }

std::uint64_t Transform::version() const {
  std::uint64_t v = version_;
  for (Transform* p = parent_; p; p = p->parent_) v = std::max(v, p->version_);
  return v;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

Transform* Transform::Find(const std::string_view& path) const {
  const Transform* cur = this;
  std::string_view rest = path;
  while (!rest.empty()) {
    size_t slash = rest.find('/');
    std::string_view part = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    const Transform* next = nullptr;
    // The first match wins with no backtracking: if two children are named A and only the second
    // holds B, "A/B" gives null.
    for (Transform* c : cur->children_)
      if (c->owner_->name == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
  }
  return const_cast<Transform*>(cur);
}

void Transform::Detach() {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  for (Transform* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Read while the old parent is still linked, since these go through parent_.
  Vec2 wp = position();
  float wr = rotation();
  Vec2 ws = lossyScale();
  bool wasActive = owner_->activeInHierarchy();
  Detach();
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
  if (worldPositionStays) {
    Vec2 ps = parent ? parent->lossyScale() : Vec2{1, 1};
    // World scale 3 under a parent of scale 2 gives 1.5; a zero parent axis cannot be divided out,
    // so the world value is stored.
    localScale_ = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y};
    localRot_ = parent ? wr - parent->rotation() : wr;
    localPos_ = parent ? parent->InverseTransformPoint(wp) : wp;
  }
  Touch();
  owner_->OnHierarchyChanged(wasActive);
}

Vec2 Transform::TransformPoint(Vec2 p) const {
  Vec2 s = lossyScale();
  return position() + Rotate({p.x * s.x, p.y * s.y}, rotation());
}

Vec2 Transform::InverseTransformPoint(Vec2 w) const {
  Vec2 s = lossyScale();
  Vec2 r = Rotate(w - position(), -rotation());
  // An axis scaled to zero has no inverse and yields 0.
  return {s.x != 0 ? r.x / s.x : 0, s.y != 0 ? r.y / s.y : 0};
}

Vec2 Transform::position() const { return parent_ ? parent_->TransformPoint(localPos_) : localPos_; }
float Transform::rotation() const { return parent_ ? parent_->rotation() + localRot_ : localRot_; }
Vec2 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  Vec2 p = parent_->lossyScale();
  return {p.x * localScale_.x, p.y * localScale_.y};
}

void Transform::SetPosition(Vec2 w) {
  localPos_ = parent_ ? parent_->InverseTransformPoint(w) : w;
  Touch();
}

void Transform::SetRotation(float deg) {
  localRot_ = parent_ ? deg - parent_->rotation() : deg;
  Touch();
}

}  // namespace eng
