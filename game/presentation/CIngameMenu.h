#pragma once
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"

namespace grumo {

using namespace eng;

// The stage menu's throw-count icon: one picture while only the stone is
// open, another once there are tools to choose from.
class CIngameMenu : public Component {
  ENG_COMPONENT(CIngameMenu)
 public:
  Handle<Image> _iconThrowCount;
  int openTools = 0;

  void Start() override;

 private:
  static void Reflect(TypeBuilder<CIngameMenu>& t);
};

}  // namespace grumo
