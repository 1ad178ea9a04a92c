#pragma once
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// On the ending caution: the ending is offered once every puzzle piece is
// put; until then its button is gray and a line says what it needs.
class CEndingGate : public Component {
  ENG_COMPONENT(CEndingGate)
 public:
  Handle<GameObject> _watchButton, _watchButtonGray, _needLine;
  int puzzleCount = 8;
  bool endingReady = false;

  void Start() override;
  void RefreshEndingGate();

 private:
  static void Reflect(TypeBuilder<CEndingGate>& t);
};

}  // namespace grumo
