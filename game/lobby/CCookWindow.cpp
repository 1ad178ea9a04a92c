#include "game/lobby/CCookWindow.h"

#include "engine/platform/PlayerPrefs.h"
#include "game/data/SaveKeys.h"
#include "game/lobby/CMenuSelectManager.h"
#include "game/lobby/CSilhouetteSub.h"

namespace grumo {

ENG_REGISTER(CCookWindow)

// The silhouettes sit on the pictures inside the window, out of reach of the
// window's own message: pass it down to them.
void CCookWindow::OnRefresh(CMenuSelectManager&) {
  std::vector<CSilhouetteSub*> pictures;
  gameObject()->GetComponentsInChildren(pictures, true);
  for (CSilhouetteSub* s : pictures) s->RefreshSilhouetteSub();
}

void CCookWindow::OnOpened(CMenuSelectManager& menu) {
  menu.openCooks = PlayerPrefs::GetInt(keys::kOpenCooks);
  menu.SetScrollCook(menu.openCooks);
}

}  // namespace grumo
