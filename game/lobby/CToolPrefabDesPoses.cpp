/*
 * Switches on the one place where the next reward icon should land. Both public methods clear the
 * tool and spanner lists before activating a place, so a place left on by an earlier reward can't
 * stay active beside the new one.
 */
#include "game/lobby/CToolPrefabDesPoses.h"

#include "engine/content/RefTraits.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/data/SaveKeys.h"

namespace grumo {

ENG_REGISTER(CToolPrefabDesPoses)

void CToolPrefabDesPoses::Reflect(TypeBuilder<CToolPrefabDesPoses>& t) {
  using M = CToolPrefabDesPoses;
  t.field("_toolPrefabDesPoses", &M::_toolPrefabDesPoses)
      .field("_spannerPrefabDesPoses", &M::_spannerPrefabDesPoses)
      .field("openTools", &M::openTools)
      .op("ToolDesPosOn", &M::ToolDesPosOn)
      .op("SpannerDesPosOn", &M::SpannerDesPosOn);
}

namespace {

// An index out of range and an unset handle both end in the log line, which counts from 1 like the
// tools do.
void Activate(const std::vector<Handle<GameObject>>& places, int i, const char* what) {
  if (i >= 0 && i < static_cast<int>(places.size()))
    if (GameObject* g = places[static_cast<size_t>(i)].get()) return g->SetActive(true);
  Log::Info(std::string("ToolPrefabDesPoses: no ") + what + " destination " + std::to_string(i + 1));
}

}  // namespace

void CToolPrefabDesPoses::AllOff() {
  for (auto* list : {&_toolPrefabDesPoses, &_spannerPrefabDesPoses})
    for (const Handle<GameObject>& h : *list)
      if (GameObject* g = h.get()) g->SetActive(false);
}

void CToolPrefabDesPoses::ToolDesPosOn(int toolIndex) {
  AllOff();
  Activate(_toolPrefabDesPoses, toolIndex - 1, "tool");
}

void CToolPrefabDesPoses::SpannerDesPosOn() {
  // Read afresh on each call: 4 open tools pick element 3, while 0 gives index -1, which leaves
  // every place off and logs.
  openTools = PlayerPrefs::GetInt(keys::kOpenTools);
  AllOff();
  Activate(_spannerPrefabDesPoses, openTools - 1, "spanner");
}

}  // namespace grumo
