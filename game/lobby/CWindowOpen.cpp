/*
 * Exposes WindowOpen as an op that passes the name to the menu manager; without a manager the call
 * does nothing.
 */
#include "game/lobby/CWindowOpen.h"

#include "game/lobby/CMenuSelectManager.h"

namespace grumo {

ENG_REGISTER(CWindowOpen)

void CWindowOpen::Reflect(TypeBuilder<CWindowOpen>& t) { t.op("WindowOpen", &CWindowOpen::WindowOpen); }

void CWindowOpen::WindowOpen(std::string windowName) {
  if (CMenuSelectManager* menu = CMenuSelectManager::Instance()) menu->OpenWindow(std::move(windowName));
}

}  // namespace grumo
