#pragma once
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// On each puzzle piece: the end of its "PuzzlePut" animation redraws the board.
class CPuzzlePutEnd : public Component {
  ENG_COMPONENT(CPuzzlePutEnd)
 public:
  Handle<GameObject> _puzzleSet;

  void PuzzlePutEnd();

 private:
  static void Reflect(TypeBuilder<CPuzzlePutEnd>& t);
};

}  // namespace grumo
