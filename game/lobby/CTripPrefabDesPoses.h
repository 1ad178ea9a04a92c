#pragma once
#include <vector>

#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// The trip destinations on the lobby map, one per chapter; the flying trip
// icon heads for the one that is switched on.
class CTripPrefabDesPoses : public Component {
  ENG_COMPONENT(CTripPrefabDesPoses)
 public:
  std::vector<Handle<GameObject>> _tripPrefabDesPoses;

  void TripDesPosOn(int chapterIndex);

 private:
  static void Reflect(TypeBuilder<CTripPrefabDesPoses>& t);
};

}  // namespace grumo
