/*
 * Registers the recorder component here, once, rather than in the shared header.
 */
#include "tests/engine/ui/UiTestSupport.h"

namespace eng::test {
ENG_REGISTER(PointerRecorder)
}
