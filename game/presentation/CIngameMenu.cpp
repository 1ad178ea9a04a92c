/*
 * Picks the throw-count icon once at start from the stored openTools: 0 or 1 gives the first
 * sprite, 2 or more the second. Later changes to the stored number are not followed.
 */
#include "game/presentation/CIngameMenu.h"

#include "engine/content/RefTraits.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/data/SaveKeys.h"

namespace grumo {

ENG_REGISTER(CIngameMenu)

void CIngameMenu::Reflect(TypeBuilder<CIngameMenu>& t) {
  t.field("_iconThrowCount", &CIngameMenu::_iconThrowCount).field("openTools", &CIngameMenu::openTools);
}

void CIngameMenu::Start() {
  openTools = PlayerPrefs::GetInt(keys::kOpenTools);
  if (Image* icon = _iconThrowCount.get())
    icon->SetSprite(openTools < 2 ? "Icon/Icon_ThrowCount_1" : "Icon/Icon_ThrowCount_2");
}

}  // namespace grumo
