/*
 * Moves the tornado by answering trigger overlaps: walls mirror its x velocity, roof and ground
 * mirror y, and loose bodies get a force that grows with their offset. Start caches the body that
 * these answers need; without one, overlaps do nothing. The sound call in Start is paired with the
 * stop call in BulletDestroyEffect.
 */
#include "game/tools/CBulletTornado.h"

#include "engine/content/RefTraits.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/Tags.h"
#include "game/presentation/CGameSoundManager.h"

namespace grumo {

ENG_REGISTER(CBulletTornado)

void CBulletTornado::Reflect(TypeBuilder<CBulletTornado>& t) {
  t.field("_bulletImage", &CBulletTornado::_bulletImage)
      .field("rigidbody", &CBulletTornado::rigidbody)
      .op("BulletDestroyEffect", &CBulletTornado::BulletDestroyEffect);
}

void CBulletTornado::TurnPicture() {
  if (SpriteRenderer* picture = _bulletImage.get()) picture->SetFlipX(!picture->flipX());
}

void CBulletTornado::Start() {
  if (auto* sound = CGameSoundManager::Instance()) sound->TonadoPop();
  rigidbody = gameObject()->GetComponent<Rigidbody2D>();
  // TurnPicture only toggles, so the picture is matched to the launch direction once here and then
  // toggled at each wall turn. The velocity must already be set by now.
  if (Rigidbody2D* body = rigidbody.get())
    if (body->velocity().x < 0) TurnPicture();
}

void CBulletTornado::OnTriggerEnter2D(Collider2D& other) {
  GameObject* g = other.gameObject();
  Rigidbody2D* body = rigidbody.get();
  if (!g || !body) return;
  const Vec2 v = body->velocity();
  if (g->CompareTag(tags::kWall)) {
    // Turns only when heading away from x = 0. At x 5 with velocity 3 the product is 15 and it
    // turns; a further wall overlap at velocity -3 gives -15 and is ignored, so it cannot flip
    // back into the wall.
    if (transform()->position().x * v.x > 0) {
      body->SetVelocity({-v.x, v.y});
      TurnPicture();
    }
  } else if (g->CompareTag(tags::kRoof) || g->CompareTag(tags::kGround)) {
    body->SetVelocity({v.x, -v.y});
  } else if (g->CompareTag(tags::kGrumo) || g->CompareTag(tags::kMovingObject) ||
             g->CompareTag(tags::kMovingBgObject) || g->CompareTag(tags::kDropObject)) {
    if (auto* swept = g->GetComponent<Rigidbody2D>()) {
      // A body 2 units right of the centre and 1 above it gets the force (200, 250).
      const Vec2 d = g->transform().position() - transform()->position();
      swept->AddForce({d.x * kSweep.x, d.y * kSweep.y});
    }
  }
}

void CBulletTornado::BulletDestroyEffect() {
  if (auto* sound = CGameSoundManager::Instance()) sound->TonadoPopStop();
}

}  // namespace grumo
