#pragma once
#include "game/lobby/CLobbyWindow.h"

namespace grumo {

// The tool list: opening it redraws the tool boxes and puts the list at its top.
class CToolWindow : public CLobbyWindow {
  ENG_COMPONENT(CToolWindow)
 protected:
  void OnRefresh(CMenuSelectManager& menu) override;
  void OnOpened(CMenuSelectManager& menu) override;

 private:
  static void Reflect(TypeBuilder<CToolWindow>& t) { t.base<CLobbyWindow>(); }
};

}  // namespace grumo
