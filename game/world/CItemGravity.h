#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"

namespace grumo {

using namespace eng;

// The flight of a dropped material: it pops up out of the Grumo, growing
// with the height it rises, then flies straight into the collector,
// shrinking with the distance left.
class CItemGravity : public Component {
  ENG_COMPONENT(CItemGravity)
 public:
  Ref<Animator> _animator;
  Ref<Rigidbody2D> _rigidbody2d;
  Handle<GameObject> _itemMoveTarget;  // the collector
  Vec2 _itemGravityDir;
  bool _itemGravity = false;
  float maxScale = 0.5f;
  float incScale = 0;
  float decScale = 0;
  float maxItemMoveLength = 0;
  float currentItemMoveLength = 0;

  void Start() override;
  void Update(float dt) override;

  static constexpr float kPopSpeed = 7;
  // Below this flight length the material is already at the collector.
  static constexpr float kArrived = 1e-4f;

 private:
  void BeginFlight();
  static void Reflect(TypeBuilder<CItemGravity>& t);
};

}  // namespace grumo
