#pragma once
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Engine.h"

namespace eng {
class Rigidbody2D;
}

namespace grumo {

using namespace eng;

// The hedgehog flies a moment, stops in mid-air and fires volleys of thorns
// in fixed directions, one thorn per shot position and volley; it is removed
// when its last thorn is gone.
class CBulletHedgehog : public Component {
  ENG_COMPONENT(CBulletHedgehog)
 public:
  // Thorns per volley the level counts are divided by.
  static constexpr int kThornsPerVolley = 6;

  TemplateRef _nakedPrefab;
  std::vector<Handle<GameObject>> _shotPoses;
  TemplateRef _subBulletPrefab;
  float _shotDelayTime = 0.5f;
  int subBulletCount = 0;
  Ref<Rigidbody2D> rigidbody;

  void Start() override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  void BulletTurnEnd();
  // The hedgehog leaves nothing of its own: its naked picture already shows.
  void BulletDestroyEffect() {}
  std::string CheckBuiltContent() const override;

 private:
  static void Reflect(TypeBuilder<CBulletHedgehog>& t);
  Routine FireThorn();
};

}  // namespace grumo
