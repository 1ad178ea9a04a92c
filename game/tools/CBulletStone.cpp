/*
 * Gives the stone its feedback: a contact only plays the hit sound, while removal, through the
 * registered BulletDestroyEffect operation, plays the boom and scatters chips.
 */
#include "game/tools/CBulletStone.h"

#include "engine/core/Random.h"
#include "game/presentation/CGameSoundManager.h"
#include "game/tools/PieceBurst.h"

namespace grumo {

ENG_REGISTER(CBulletStone)

void CBulletStone::Reflect(TypeBuilder<CBulletStone>& t) {
  t.field("_stonePieces", &CBulletStone::_stonePieces).op("BulletDestroyEffect", &CBulletStone::BulletDestroyEffect);
}

std::string CBulletStone::CheckContent() const {
  return _stonePieces.empty() ? "_stonePieces needs at least one debris template" : "";
}

void CBulletStone::OnCollisionEnter2D(const Collision2D&) {
  if (auto* sound = CGameSoundManager::Instance()) sound->StoneHit();
}

void CBulletStone::BulletDestroyEffect() {
  if (auto* sound = CGameSoundManager::Instance()) sound->StoneBoom();
  // The integer range leaves out its upper end, as the indexing in SpawnRandomPieces relies on, so
  // 3 or 4 chips fly.
  SpawnRandomPieces(_stonePieces, Random::Range(3, 5), transform()->position());
}

}  // namespace grumo
