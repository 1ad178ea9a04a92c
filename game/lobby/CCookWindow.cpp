#include "game/lobby/CCookWindow.h"

#include "engine/platform/PlayerPrefs.h"
#include "game/data/SaveKeys.h"
#include "game/lobby/CMenuSelectManager.h"

namespace grumo {

ENG_REGISTER(CCookWindow)

void CCookWindow::OnOpened(CMenuSelectManager& menu) {
  menu.openCooks = PlayerPrefs::GetInt(keys::kOpenCooks);
  menu.SetScrollCook(menu.openCooks);
}

}  // namespace grumo
