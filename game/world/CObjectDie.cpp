/*
 * Carries out a whole death in a single call to Die, which CObjectHp makes once the hit points are
 * used up. The position is read once, so all pieces start from the same point.
 */
#include "game/world/CObjectDie.h"

#include "engine/content/RefTraits.h"
#include "engine/core/Random.h"
#include "game/presentation/CGameSoundManager.h"
#include "game/tools/PieceBurst.h"
#include "game/world/CObjectDieAbility.h"

namespace grumo {

ENG_REGISTER(CObjectDie)

void CObjectDie::Reflect(TypeBuilder<CObjectDie>& t) {
  t.field("objSound", &CObjectDie::objSound)
      .field("_objectPieces", &CObjectDie::_objectPieces)
      .field("_randomPieces", &CObjectDie::_randomPieces)
      .field("_objectDieAbility", &CObjectDie::_objectDieAbility)
      .field("pieceCount", &CObjectDie::pieceCount)
      .field("pieceIdx", &CObjectDie::pieceIdx)
      .op("Die", &CObjectDie::Die);
}

std::string CObjectDie::CheckContent() const {
  // An empty list is fine in the fixed mode, where it simply yields no pieces.
  if (_randomPieces && _objectPieces.empty()) return "_randomPieces needs at least one piece template";
  return {};
}

void CObjectDie::Die() {
  // Two hits in one frame would otherwise burst it and release its ability twice.
  if (dead_) return;
  // Set before the ability runs, so a call that comes back here through its effects returns at
  // once.
  dead_ = true;
  GameObject* self = gameObject();
  Vec2 at = self->transform().position();
  if (CObjectDieAbility* ability = _objectDieAbility.get()) ability->AbilityOn();

  // The upper bound is excluded: random mode gives 2 or 3 pieces, possibly repeats, and fixed mode
  // one per entry.
  pieceCount = _randomPieces ? Random::Range(2, 4) : static_cast<int>(_objectPieces.size());
  for (int i = 0; i < pieceCount; ++i) {
    pieceIdx = _randomPieces ? Random::Range(0, static_cast<int>(_objectPieces.size())) : i;
    SpawnPiece(_objectPieces[static_cast<size_t>(pieceIdx)], at);
  }

  if (CGameSoundManager* sound = CGameSoundManager::Instance()) sound->ObjectDestroy(objSound);
  Destroy(self);
}

}  // namespace grumo
