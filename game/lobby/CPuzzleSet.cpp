/*
 * Matches the board to the saved puzzle numbers, at the start and whenever RefreshPuzzleSet is
 * sent. It only ever hides objects, so a slot whose puzzle is not yet put keeps the state it had.
 */
#include "game/lobby/CPuzzleSet.h"

#include "engine/content/RefTraits.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/data/SaveKeys.h"

namespace grumo {

ENG_REGISTER(CPuzzleSet)

void CPuzzleSet::Reflect(TypeBuilder<CPuzzleSet>& t) {
  t.field("_puzzleUnders", &CPuzzleSet::_puzzleUnders)
      .field("_puzzlePieces", &CPuzzleSet::_puzzlePieces)
      .op("RefreshPuzzleSet", &CPuzzleSet::RefreshPuzzleSet);
}

// An empty result means the lists pair up; slot i and piece i must belong to the same story.
std::string CPuzzleSet::CheckContent() const {
  if (_puzzleUnders.size() != _puzzlePieces.size())
    return "_puzzleUnders has " + std::to_string(_puzzleUnders.size()) + " slots but _puzzlePieces " +
           std::to_string(_puzzlePieces.size()) + " pieces";
  return {};
}

void CPuzzleSet::Start() { RefreshPuzzleSet(); }

void CPuzzleSet::RefreshPuzzleSet() {
  // Saved puzzles are numbered from 1, so element 0 reads puzzle 1. The loop follows the slots,
  // which is why the piece list needs its own bounds check.
  for (size_t i = 0; i < _puzzleUnders.size(); ++i) {
    if (PlayerPrefs::GetInt(ItemKey(keys::kPuzzle, static_cast<int>(i) + 1)) <= 0) continue;
    if (GameObject* g = _puzzleUnders[i].get()) g->SetActive(false);
    if (i < _puzzlePieces.size())
      if (GameObject* g = _puzzlePieces[i].get()) g->SetActive(false);
  }
}

}  // namespace grumo
