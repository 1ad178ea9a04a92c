#pragma once
#include "engine/core/Engine.h"

namespace eng {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng

namespace grumo {

using namespace eng;

// The tornado bounces between the walls, the roof and the ground for its
// whole life and flings every loose body it sweeps over: up what lies above
// its centre, down what lies below, and away to the side.
class CBulletTornado : public Component {
  ENG_COMPONENT(CBulletTornado)
 public:
  Ref<SpriteRenderer> _bulletImage;
  Ref<Rigidbody2D> rigidbody;

  // The sweep's force per world unit of offset from the tornado's centre.
  static constexpr Vec2 kSweep{100, 250};

  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void BulletDestroyEffect();

 private:
  static void Reflect(TypeBuilder<CBulletTornado>& t);
  void TurnPicture();
};

}  // namespace grumo
