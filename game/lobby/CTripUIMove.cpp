#include "game/lobby/CTripUIMove.h"

#include <cmath>

#include "game/data/Tags.h"

namespace grumo {

ENG_REGISTER(CTripUIMove)

const char* CTripUIMove::DestinationTag() const { return tags::kTripPrefabDesPos; }

float CTripUIMove::ScaleAt(float y, float startY, float endY) {
  // A level flight has no height to measure progress by: keep the end size.
  if (std::abs(endY - startY) < 1e-6f) return 0.8f;
  return 1.8f - std::abs(2.f * (y - startY) / (endY - startY) - 1.f);
}

}  // namespace grumo
