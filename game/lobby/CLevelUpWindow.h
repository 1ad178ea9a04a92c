#pragma once
#include "game/lobby/CLobbyWindow.h"

namespace grumo {

// The level-up window: once shown, the pending level-up has been seen.
class CLevelUpWindow : public CLobbyWindow {
  ENG_COMPONENT(CLevelUpWindow)
 protected:
  void OnOpened(CMenuSelectManager& menu) override;

 private:
  static void Reflect(TypeBuilder<CLevelUpWindow>& t) { t.base<CLobbyWindow>(); }
};

}  // namespace grumo
