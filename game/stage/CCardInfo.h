#pragma once
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// Names the object a card stands for; nothing reads it in play.
class CCardInfo : public Component {
  ENG_COMPONENT(CCardInfo)
 public:
  Handle<GameObject> cardIdentity;

 private:
  static void Reflect(TypeBuilder<CCardInfo>& t);
};

}  // namespace grumo
