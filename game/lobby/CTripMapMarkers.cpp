/*
 * Picks the sprite of each map flag from the saved count of open chapters, at Start and again
 * whenever the refresh op is called.
 */
#include "game/lobby/CTripMapMarkers.h"

#include "engine/content/RefTraits.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/data/SaveKeys.h"

namespace grumo {

ENG_REGISTER(CTripMapMarkers)

void CTripMapMarkers::Reflect(TypeBuilder<CTripMapMarkers>& t) {
  t.field("_markers", &CTripMapMarkers::_markers).op("TripMapMarkersRefresh", &CTripMapMarkers::TripMapMarkersRefresh);
}

void CTripMapMarkers::Start() { TripMapMarkersRefresh(); }

void CTripMapMarkers::TripMapMarkersRefresh() {
  int open = PlayerPrefs::GetInt(keys::kOpenChapters);
  // With 2 chapters open and 3 markers, the sprites are Marker_1, Marker_2 and Marker_Locked.
  for (size_t i = 0; i < _markers.size(); ++i)
    if (SpriteRenderer* r = _markers[i].get())
      r->SetSprite(static_cast<int>(i) < open ? "Lobby/Marker_" + std::to_string(i + 1)
                                              : std::string("Lobby/Marker_Locked"));
}

}  // namespace grumo
