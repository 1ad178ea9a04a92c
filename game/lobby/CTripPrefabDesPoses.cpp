/*
 * Keeps at most one trip destination active by switching all of them off before turning on the
 * chosen one.
 */
#include "game/lobby/CTripPrefabDesPoses.h"

#include "engine/content/RefTraits.h"

namespace grumo {

ENG_REGISTER(CTripPrefabDesPoses)

void CTripPrefabDesPoses::Reflect(TypeBuilder<CTripPrefabDesPoses>& t) {
  t.field("_tripPrefabDesPoses", &CTripPrefabDesPoses::_tripPrefabDesPoses)
      .op("TripDesPosOn", &CTripPrefabDesPoses::TripDesPosOn);
}

void CTripPrefabDesPoses::TripDesPosOn(int chapterIndex) {
  for (auto& m : _tripPrefabDesPoses)
    if (GameObject* g = m.get()) g->SetActive(false);
  // Chapters count from 1; 0 or a number past the list leaves every destination off.
  int i = chapterIndex - 1;
  if (i >= 0 && i < static_cast<int>(_tripPrefabDesPoses.size()))
    if (GameObject* g = _tripPrefabDesPoses[static_cast<size_t>(i)].get()) g->SetActive(true);
}

}  // namespace grumo
