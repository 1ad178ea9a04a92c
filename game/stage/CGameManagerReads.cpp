/*
 * Derives the stage's state and loaded tool from live objects, storing nothing.
 */
#include "game/stage/CGameManager.h"
#include "game/stage/CInputShot.h"
#include "game/stage/CInputShotTrigger.h"

// What the automation's `stage` line reads of the controller.

namespace grumo {

int CGameManager::LoadedToolIndex() const {
  GameObject* area = _shotTouchArea.get();
  CInputShotTrigger* trigger = _inputShotTrigger.get();
  // A tool counts as loaded only while the aiming area is switched on, since bulletIndex alone can
  // outlast the throw.
  if (!area || !area->activeSelf() || !trigger) return 0;
  return trigger->bulletIndex;
}

std::string CGameManager::StateName() const {
  // The order decides: outcomes outrank the fail countdown, which outranks a tool in flight, then
  // a loaded one.
  if (stageCleared) return "cleared";
  if (stageFailed) return "failed";
  if (IsRoutineRunning("FailRoutine")) return "waiting";
  CInputShot* shot = _inputShot.get();
  if (savedBullet.get() || (shot && shot->lastShot.get())) return "flight";
  if (LoadedToolIndex() != 0) return "loaded";
  if (cardExist) return "choosing";
  return _maxShotCount > 0 ? "choosing" : "waiting";
}

}  // namespace grumo
