#pragma once
#include "game/lobby/CLobbyWindow.h"

namespace grumo {

// The recipe list: opening it shows the found pictures, remembers the open
// recipes and places the list.
class CCookWindow : public CLobbyWindow {
  ENG_COMPONENT(CCookWindow)
 protected:
  void OnRefresh(CMenuSelectManager& menu) override;
  void OnOpened(CMenuSelectManager& menu) override;

 private:
  static void Reflect(TypeBuilder<CCookWindow>& t) { t.base<CLobbyWindow>(); }
};

}  // namespace grumo
