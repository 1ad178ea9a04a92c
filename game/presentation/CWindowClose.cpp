/*
 * Deactivates its own game object when the registered "CloseWindow" operation is invoked.
 */
#include "game/presentation/CWindowClose.h"

namespace grumo {

ENG_REGISTER(CWindowClose)

void CWindowClose::Reflect(TypeBuilder<CWindowClose>& t) { t.op("CloseWindow", &CWindowClose::CloseWindow); }

void CWindowClose::CloseWindow() { gameObject()->SetActive(false); }

}  // namespace grumo
