#pragma once
#include "game/lobby/CLobbyWindow.h"

namespace grumo {

// The trip list: opening it remembers the open chapters and places the list.
class CTripWindow : public CLobbyWindow {
  ENG_COMPONENT(CTripWindow)
 protected:
  void OnOpened(CMenuSelectManager& menu) override;

 private:
  static void Reflect(TypeBuilder<CTripWindow>& t) { t.base<CLobbyWindow>(); }
};

}  // namespace grumo
