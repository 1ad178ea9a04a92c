#include "game/lobby/CEnding.h"

#include "engine/content/RefTraits.h"

namespace grumo {

ENG_REGISTER(CEnding)

void CEnding::Reflect(TypeBuilder<CEnding>& t) {
  t.field("_onStart", &CEnding::_onStart)
      .field("_onEnd", &CEnding::_onEnd)
      .field("playing", &CEnding::playing)
      .op("PlayEnding", &CEnding::PlayEnding)
      .op("EndEnding", &CEnding::EndEnding);
}

void CEnding::PlayEnding() {
  if (playing) return;
  playing = true;
  gameObject()->SetActive(true);
  RunBoundCalls(gameObject()->engine(), _onStart, "Ending");
}

void CEnding::EndEnding() {
  // A touch and the animation's end may both come; the ending ends once.
  if (!playing) return;
  playing = false;
  RunBoundCalls(gameObject()->engine(), _onEnd, "Ending");
  gameObject()->SetActive(false);
}

}  // namespace grumo
