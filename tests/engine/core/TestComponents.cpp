/*
 * Registers the test components and exposes Recorder's fields and operations by name, which is
 * what selectors, messages and Invoke look up.
 */
#include "tests/engine/core/TestComponents.h"

namespace eng::test {

ENG_REGISTER(Recorder)
void Recorder::Reflect(TypeBuilder<Recorder>& t) {
  t.field("label", &Recorder::label)
      .field("hits", &Recorder::hits)
      .op("Hit", &Recorder::Hit)
      .op("AddTo", &Recorder::AddTo);
}

ENG_REGISTER(EarlyRecorder)
void EarlyRecorder::Reflect(TypeBuilder<EarlyRecorder>& t) { t.base<Recorder>().order(-10); }

}  // namespace eng::test
