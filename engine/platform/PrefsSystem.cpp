/*
 * Ties the PlayerPrefs binding to the lifetime of this subsystem's store.
 */
#include "engine/platform/PrefsSystem.h"

#include "engine/platform/PlayerPrefs.h"

namespace eng {

PrefsSystem::PrefsSystem(Engine&) { PlayerPrefs::Bind(&store_); }

PrefsSystem::~PrefsSystem() {
  store_.Commit();
  // A store bound since then stays bound.
  if (PlayerPrefs::IsBound(&store_)) PlayerPrefs::Bind(nullptr);
}

}  // namespace eng
