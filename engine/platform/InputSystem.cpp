/*
 * Clears the press flags when the frame ends; held keys stay held.
 */
#include "engine/platform/InputSystem.h"

#include "engine/platform/Input.h"

namespace eng {

void InputSystem::EndOfFrame() { Input::EndFrame(); }

}  // namespace eng
