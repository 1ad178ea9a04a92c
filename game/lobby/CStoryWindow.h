#pragma once
#include "game/lobby/CLobbyWindow.h"

namespace grumo {

// The story list: opening it also redraws the puzzle board.
class CStoryWindow : public CLobbyWindow {
  ENG_COMPONENT(CStoryWindow)
 protected:
  void OnRefresh(CMenuSelectManager& menu) override;

 private:
  static void Reflect(TypeBuilder<CStoryWindow>& t) { t.base<CLobbyWindow>(); }
};

}  // namespace grumo
