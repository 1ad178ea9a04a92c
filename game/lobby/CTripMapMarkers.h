#pragma once
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace grumo {

using namespace eng;

// The chapter flags on the lobby map: open chapters show their own flag,
// the rest a locked one.
class CTripMapMarkers : public Component {
  ENG_COMPONENT(CTripMapMarkers)
 public:
  std::vector<Handle<SpriteRenderer>> _markers;  // by chapter - 1

  void Start() override;
  void TripMapMarkersRefresh();

 private:
  static void Reflect(TypeBuilder<CTripMapMarkers>& t);
};

}  // namespace grumo
