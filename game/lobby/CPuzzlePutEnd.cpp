/*
 * Links a piece's animation to the board: the op looks up the CPuzzleSet on the referenced object
 * and has it redraw, or does nothing if the object or the component is absent.
 */
#include "game/lobby/CPuzzlePutEnd.h"

#include "engine/content/RefTraits.h"
#include "game/lobby/CPuzzleSet.h"

namespace grumo {

ENG_REGISTER(CPuzzlePutEnd)

void CPuzzlePutEnd::Reflect(TypeBuilder<CPuzzlePutEnd>& t) {
  t.field("_puzzleSet", &CPuzzlePutEnd::_puzzleSet).op("PuzzlePutEnd", &CPuzzlePutEnd::PuzzlePutEnd);
}

void CPuzzlePutEnd::PuzzlePutEnd() {
  GameObject* board = _puzzleSet.get();
  if (CPuzzleSet* set = board ? board->GetComponent<CPuzzleSet>() : nullptr) set->RefreshPuzzleSet();
}

}  // namespace grumo
