#pragma once
#include <vector>

#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// The puzzle board: an empty slot and a piece per story; a put piece and its
// slot are hidden for good, uncovering that part of the picture.
class CPuzzleSet : public Component {
  ENG_COMPONENT(CPuzzleSet)
 public:
  std::vector<Handle<GameObject>> _puzzleUnders;
  std::vector<Handle<GameObject>> _puzzlePieces;

  void Start() override;
  std::string CheckContent() const override;
  void RefreshPuzzleSet();

 private:
  static void Reflect(TypeBuilder<CPuzzleSet>& t);
};

}  // namespace grumo
