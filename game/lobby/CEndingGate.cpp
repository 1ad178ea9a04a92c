/*
 * Reads the saved puzzle pieces and switches the watch button against its gray twin and the hint
 * line. The result is a snapshot, taken at Start and whenever RefreshEndingGate is called.
 */
#include "game/lobby/CEndingGate.h"

#include "engine/content/RefTraits.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/data/SaveKeys.h"

namespace grumo {

ENG_REGISTER(CEndingGate)

void CEndingGate::Reflect(TypeBuilder<CEndingGate>& t) {
  t.field("_watchButton", &CEndingGate::_watchButton)
      .field("_watchButtonGray", &CEndingGate::_watchButtonGray)
      .field("_needLine", &CEndingGate::_needLine)
      .field("puzzleCount", &CEndingGate::puzzleCount)
      .field("endingReady", &CEndingGate::endingReady)
      .op("RefreshEndingGate", &CEndingGate::RefreshEndingGate);
}

void CEndingGate::Start() { RefreshEndingGate(); }

void CEndingGate::RefreshEndingGate() {
  // Starts true and is lowered by any piece from 1 to puzzleCount saved as 0 or less, so one
  // missing piece out of eight is enough.
  endingReady = true;
  for (int n = 1; n <= puzzleCount; ++n)
    if (PlayerPrefs::GetInt(ItemKey(keys::kPuzzle, n)) <= 0) endingReady = false;
  if (GameObject* g = _watchButton.get()) g->SetActive(endingReady);
  if (GameObject* g = _watchButtonGray.get()) g->SetActive(!endingReady);
  if (GameObject* g = _needLine.get()) g->SetActive(!endingReady);
}

}  // namespace grumo
