#include "game/lobby/CToolWindow.h"

#include "game/lobby/CMenuSelectManager.h"
#include "game/lobby/CTimeManager.h"

namespace grumo {

ENG_REGISTER(CToolWindow)

void CToolWindow::OnRefresh(CMenuSelectManager&) {
  if (CTimeManager* tm = CTimeManager::Instance()) tm->ToolBoxInfoRefresh();
}

// Row 1 is the top of the list.
void CToolWindow::OnOpened(CMenuSelectManager& menu) { menu.SetScrollTool(1); }

}  // namespace grumo
