#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

// Position, rotation about the view axis (degrees) and scale of an object,
// relative to its parent. Every change bumps `version` so bodies and renderers
// know to follow.
class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}

  GameObject* gameObject() const { return owner_; }
  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
  Transform* Find(const std::string_view& pathBelow) const;
  int GetSiblingIndex() const;

  // Keeps the world pose when worldPositionStays is true.
  void SetParent(Transform* parent, bool worldPositionStays = true);

  Vec2 localPosition() const { return localPos_; }
  float localZ() const { return localZ_; }
  float localRotation() const { return localRot_; }
  Vec2 localScale() const { return localScale_; }
  void SetLocalPosition(Vec2 p) {
    localPos_ = p;
    Touch();
  }
  void SetLocalZ(float z) { localZ_ = z; }
  void SetLocalRotation(float deg) {
    localRot_ = deg;
    Touch();
  }
  void SetLocalScale(Vec2 s) {
    localScale_ = s;
    Touch();
  }

  Vec2 position() const;
  float rotation() const;
  Vec2 lossyScale() const;
  void SetPosition(Vec2 world);
  void SetRotation(float worldDeg);
  void Translate(Vec2 d) { SetPosition(position() + d); }

  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;

  // Bumped on any change of this transform or of an ancestor's.
  std::uint64_t version() const;
  std::uint64_t ownVersion() const { return version_; }

 private:
  friend class GameObject;
  friend class Engine;
  void Touch();
  void Detach();

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec2 localPos_{};
  float localZ_ = 0;
  float localRot_ = 0;
  Vec2 localScale_{1, 1};
  std::uint64_t version_ = 1;
  static inline std::uint64_t counter_ = 1;
};

}  // namespace eng
