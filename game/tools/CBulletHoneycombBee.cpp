/*
 * Handles the look and sound of a single bee. Start finds the body and picture, FixedUpdate turns
 * the picture by the body's velocity, and contacts and removal add sound and debris.
 */
#include "game/tools/CBulletHoneycombBee.h"

#include "engine/content/RefTraits.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/CGameSoundManager.h"
#include "game/tools/PieceBurst.h"

namespace grumo {

ENG_REGISTER(CBulletHoneycombBee)

void CBulletHoneycombBee::Reflect(TypeBuilder<CBulletHoneycombBee>& t) {
  using C = CBulletHoneycombBee;
  t.field("honeyBeeHit", &C::honeyBeeHit)
      .field("_bulletPiece", &C::_bulletPiece)
      .field("rigidbody", &C::rigidbody)
      .field("spriteRenderer", &C::spriteRenderer)
      .op("BulletDestroyEffect", &C::BulletDestroyEffect);
}

void CBulletHoneycombBee::Start() {
  rigidbody = gameObject()->GetComponent<Rigidbody2D>();
  spriteRenderer = gameObject()->GetComponentInChildren<SpriteRenderer>(true);
}

void CBulletHoneycombBee::FixedUpdate(float) {
  Rigidbody2D* body = rigidbody.get();
  SpriteRenderer* sprite = spriteRenderer.get();
  // Flipped only while moving right; at zero or leftward speed the picture keeps its unflipped
  // side.
  if (body && sprite) sprite->SetFlipX(body->velocity().x > 0);
}

void CBulletHoneycombBee::OnCollisionEnter2D(const Collision2D&) {
  auto* sound = CGameSoundManager::Instance();
  // The bee plays its own audio source directly, so the sound setting has to be checked here.
  if (sound && sound->soundOnOff == 1)
    if (AudioSource* own = honeyBeeHit.get()) own->Play();
}

void CBulletHoneycombBee::BulletDestroyEffect() {
  const Vec2 at = transform()->position();
  for (int i = 0; i < 2; ++i) SpawnPiece(_bulletPiece, at);
}

}  // namespace grumo
