/*
 * Clears the controller's levelUpShowReadyOn flag as the last step of opening.
 */
#include "game/lobby/CLevelUpWindow.h"

#include "game/lobby/CMenuSelectManager.h"

namespace grumo {

ENG_REGISTER(CLevelUpWindow)

void CLevelUpWindow::OnOpened(CMenuSelectManager& menu) { menu.levelUpShowReadyOn = false; }

}  // namespace grumo
