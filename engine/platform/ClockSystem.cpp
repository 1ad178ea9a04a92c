/*
 * Feeds the frame's time step to the clock, which ignores it outside fixed mode.
 */
#include "engine/platform/ClockSystem.h"

#include "engine/core/Time.h"
#include "engine/platform/Clock.h"

namespace eng {

void ClockSystem::Input() { Clock::AdvanceGameTime(Time::deltaTime); }

}  // namespace eng
