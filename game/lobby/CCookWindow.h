#pragma once
#include "game/lobby/CLobbyWindow.h"

namespace grumo {

// The recipe list: opening it remembers the open recipes and places the list.
class CCookWindow : public CLobbyWindow {
  ENG_COMPONENT(CCookWindow)
 protected:
  void OnOpened(CMenuSelectManager& menu) override;

 private:
  static void Reflect(TypeBuilder<CCookWindow>& t) { t.base<CLobbyWindow>(); }
};

}  // namespace grumo
