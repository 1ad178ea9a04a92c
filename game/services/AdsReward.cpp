/*
 * Turns the saved tool and spanner counts into a reward number for either ad network; granting it
 * is left to the callers.
 */
#include "game/services/AdsReward.h"

#include "engine/core/Random.h"

namespace grumo {

namespace {

bool SpannerFirst(int openTools, int spannerCount) { return spannerCount == 0 && openTools < 4; }

}  // namespace

int DrawFirstNetworkReward(int openTools, int spannerCount) {
  if (SpannerFirst(openTools, spannerCount)) return 0;
  if (openTools >= 15) return eng::Random::Range(1, 16);
  return eng::Random::Range(0, openTools + 1);
}

int DrawSecondNetworkReward(int openTools, int spannerCount) {
  if (SpannerFirst(openTools, spannerCount)) return 0;
  // Range leaves out its upper bound, so 16 open tools draw from 0 to 15.
  return eng::Random::Range(0, (openTools >= 16 ? 15 : openTools) + 1);
}

}  // namespace grumo
