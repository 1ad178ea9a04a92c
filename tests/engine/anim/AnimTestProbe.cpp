/*
 * Publishes the probe's fields and operations under the names that clip curves and events use.
 */
#include "tests/engine/anim/AnimTestProbe.h"

#include "engine/core/GameObject.h"

namespace eng::test {

ENG_REGISTER(AnimTestProbe)

void AnimTestProbe::Hide() { gameObject()->SetActive(false); }

void AnimTestProbe::Reflect(TypeBuilder<AnimTestProbe>& t) {
  // "alpha" has no storage of its own: it reads and writes color.a, so it overlaps "color".
  t.accessor<float>(
       "alpha", [](const AnimTestProbe& p) { return p.color.a; }, [](AnimTestProbe& p, float a) { p.color.a = a; })
      .field("color", &AnimTestProbe::color)
      .field("sprite", &AnimTestProbe::sprite)
      .field("count", &AnimTestProbe::count)
      .op("Mark", &AnimTestProbe::Mark)
      .op("Hide", &AnimTestProbe::Hide);
}

}  // namespace eng::test
