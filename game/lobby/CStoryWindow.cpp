/*
 * Adds one step to the lobby window's refresh: the board is told to redraw, so pieces already put
 * are hidden.
 */
#include "game/lobby/CStoryWindow.h"

#include "game/lobby/CMenuSelectManager.h"

namespace grumo {

ENG_REGISTER(CStoryWindow)

void CStoryWindow::OnRefresh(CMenuSelectManager& menu) {
  if (GameObject* board = menu._puzzleSet.get()) board->SendMessage("RefreshPuzzleSet");
}

}  // namespace grumo
