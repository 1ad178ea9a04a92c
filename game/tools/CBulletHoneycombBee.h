#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"

namespace eng {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng

namespace grumo {

using namespace eng;

// A bee of the honeycomb: it faces where it flies, buzzes at each hit with a
// sound of its own and leaves a little fluff when removed.
class CBulletHoneycombBee : public Component {
  ENG_COMPONENT(CBulletHoneycombBee)
 public:
  Ref<AudioSource> honeyBeeHit;
  TemplateRef _bulletPiece;
  Ref<Rigidbody2D> rigidbody;
  Ref<SpriteRenderer> spriteRenderer;

  void Start() override;
  void FixedUpdate(float dt) override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  void BulletDestroyEffect();

 private:
  static void Reflect(TypeBuilder<CBulletHoneycombBee>& t);
};

}  // namespace grumo
