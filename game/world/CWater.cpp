/*
 * Waits for a contact whose tag passes SplashesWater, then replaces the drop with short-lived
 * pieces and a sound. The pieces are separate objects with their own timers, so they outlast the
 * drop.
 */
#include "game/world/CWater.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/presentation/CGameSoundManager.h"
#include "game/tools/PieceBurst.h"
#include "game/world/Gadget.h"

namespace grumo {

ENG_REGISTER(CWater)

void CWater::Reflect(TypeBuilder<CWater>& t) {
  t.field("objSound", &CWater::objSound)
      .field("_waterPiece", &CWater::_waterPiece)
      .op("WaterDestroy", &CWater::WaterDestroy);
}

std::string CWater::CheckContent() const {
  return _waterPiece.empty() ? "_waterPiece needs a splash-piece template" : std::string();
}

void CWater::OnCollisionEnter2D(const Collision2D& c) {
  if (c.gameObject && SplashesWater(c.gameObject->tag)) WaterDestroy();
}

void CWater::WaterDestroy() {
  // A drop splashes once, even when it lands on two things in one step.
  if (splashed_) return;
  // Must be set before the burst, because Destroy comes last and a second contact may arrive
  // meanwhile.
  splashed_ = true;
  const Vec2 at = transform()->position();
  const int pieces = Random::Range(2, 4);
  for (int i = 0; i < pieces; ++i) {
    GameObject* piece = Instantiate(_waterPiece, at, 0);
    // A piece that could not be created is skipped; the others, the sound and the removal still
    // follow.
    if (!piece) continue;
    MarkAsDebris(piece);  // a splash shows, it does not push
    // Sideways force goes either way, but the vertical part is at least 150, so pieces are thrown
    // upward.
    if (auto* body = piece->GetComponent<Rigidbody2D>())
      body->AddForce({Random::Range(-150.0f, 150.0f), Random::Range(150.0f, 300.0f)});
    Destroy(piece, 1.5f);
  }
  if (CGameSoundManager* sound = CGameSoundManager::Instance()) sound->ObjectDestroy(objSound);
  Destroy(gameObject());
}

}  // namespace grumo
