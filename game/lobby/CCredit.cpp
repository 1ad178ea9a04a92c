/*
 * Deactivates its own object on release; nothing here reactivates it.
 */
#include "game/lobby/CCredit.h"

namespace grumo {

ENG_REGISTER(CCredit)

void CCredit::OnPointerUp(const PointerEvent&) { gameObject()->SetActive(false); }

}  // namespace grumo
