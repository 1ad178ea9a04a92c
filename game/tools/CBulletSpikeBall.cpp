/*
 * Gives the spike ball its sounds and its debris, and leaves damage and removal to other
 * components. Contacts of any kind play the hit sound.
 */
#include "game/tools/CBulletSpikeBall.h"

#include "game/presentation/CGameSoundManager.h"
#include "game/tools/PieceBurst.h"

namespace grumo {

ENG_REGISTER(CBulletSpikeBall)

void CBulletSpikeBall::Reflect(TypeBuilder<CBulletSpikeBall>& t) {
  t.field("_spikeBallPieces", &CBulletSpikeBall::_spikeBallPieces)
      .op("BulletDestroyEffect", &CBulletSpikeBall::BulletDestroyEffect);
}

void CBulletSpikeBall::OnCollisionEnter2D(const Collision2D&) {
  if (auto* sound = CGameSoundManager::Instance()) sound->SpikeHit();
}

void CBulletSpikeBall::BulletDestroyEffect() {
  if (auto* sound = CGameSoundManager::Instance()) sound->SpikeBoom();
  // Takes the whole piece list, spawned from the ball's position at the time of the call.
  SpawnEveryPiece(_spikeBallPieces, transform()->position());
}

}  // namespace grumo
