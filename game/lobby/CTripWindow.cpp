/*
 * Copies the saved open-chapter count into the menu, then scrolls the trip list by that same
 * number.
 */
#include "game/lobby/CTripWindow.h"

#include "engine/platform/PlayerPrefs.h"
#include "game/data/SaveKeys.h"
#include "game/lobby/CMenuSelectManager.h"

namespace grumo {

ENG_REGISTER(CTripWindow)

void CTripWindow::OnOpened(CMenuSelectManager& menu) {
  menu.openChapters = PlayerPrefs::GetInt(keys::kOpenChapters);
  menu.SetScrollTrip(menu.openChapters);
}

}  // namespace grumo
