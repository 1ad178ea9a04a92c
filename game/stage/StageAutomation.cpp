#include "game/stage/StageAutomation.h"

#include "engine/automation/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Value.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiSystem.h"
#include "game/stage/CGameManager.h"
#include "game/stage/CInputShot.h"

namespace grumo {

using namespace eng;

namespace {

bool ToolAlive(const CGameManager& gm) {
  if (gm.savedBullet.get()) return true;
  CInputShot* shot = gm._inputShot.get();
  return shot && shot->lastShot.get();
}

// A scene loaded in the last frame starts in the next: run it so the first
// tool is loaded.
void StartStage(CommandContext& c) {
  if (CGameManager* gm = CGameManager::InstanceOrNull(); gm && !gm->started()) c.Frames(1);
}

}  // namespace

std::string StageLine(Engine&) {
  CGameManager* gm = CGameManager::InstanceOrNull();
  if (!gm) return "";
  Text* label = gm->_stageText.get();
  return "stage chapter=" + std::to_string(gm->chapter) + " text=" + QuoteText(label ? label->text() : "") +
         " throws=" + std::to_string(gm->_maxShotCount) + " enemies=" + std::to_string(gm->currentEnemies.size()) +
         " loaded=" + std::to_string(gm->LoadedToolIndex()) + " cards=" + (gm->cardExist ? "1" : "0") +
         " bullet=" + (ToolAlive(*gm) ? "1" : "0") + " state=" + gm->StateName();
}

std::string AimAt(Engine& e, float worldX) {
  CGameManager* gm = CGameManager::InstanceOrNull();
  if (!gm) return "no stage in this scene";
  if (!gm->started()) return "the stage has not started yet (run a frame after load)";
  GameObject* area = gm->_shotTouchArea.get();
  if (!area || !area->activeInHierarchy()) return "no tool is loaded (the shot touch area is inactive)";
  Camera* cam = Camera::main();
  if (!cam) return "no camera in the scene";
  UiSystem& ui = e.EnsureSubsystem<UiSystem>();
  // Already aiming: only move; a new press would release (and throw) first.
  if (!(ui.pointerDown() && ui.pressedObject() == area)) {
    std::optional<Vec2> at = uiauto::TapPoint(e, area);
    if (!at) return "the shot touch area has no place on the screen";
    ui.Press(*at);
    if (ui.pressedObject() != area) {
      GameObject* got = ui.pressedObject();
      ui.Release(0);
      return "the press on the shot touch area went to " + (got ? got->Path() : std::string("nothing"));
    }
  }
  Vec2 pointer = cam->ScreenToWorld(ui.pointerPosition());
  ui.DragWorld({worldX, pointer.y});
  return "";
}

std::string ReleaseAim(Engine& e) { return uiauto::ReleaseHere(e); }

void RegisterStageCommands() {
  ScriptDriver::Register("stage", [](CommandContext& c) {
    c.Expect(0, 0, "stage");
    std::string line = StageLine(c.engine());
    if (line.empty()) throw ScriptError("no stage in this scene");
    c.Print(line);
  });
  ScriptDriver::Register("aim", [](CommandContext& c) {
    c.Expect(1, 1, "aim X");
    StartStage(c);
    if (std::string err = AimAt(c.engine(), c.ArgFloat(1)); !err.empty()) throw ScriptError(err);
  });
  // `release` alone lets go where the pointer is; `release X Y` is the UI layer's.
  ScriptDriver::Register("release", [](CommandContext& c) {
    c.Expect(0, 2, "release [X Y]");
    std::string err;
    if (c.argc() == 0) err = ReleaseAim(c.engine());
    else if (c.argc() == 2) err = uiauto::Release(c.engine(), c.ArgFloat(1), c.ArgFloat(2));
    else throw ScriptError("usage: release [X Y]");
    if (!err.empty()) throw ScriptError(err);
  });
  ScriptDriver::Register("throw", [](CommandContext& c) {
    c.Expect(1, 1, "throw X");
    StartStage(c);
    if (std::string err = AimAt(c.engine(), c.ArgFloat(1)); !err.empty()) throw ScriptError(err);
    c.Frames(1);
    if (std::string err = ReleaseAim(c.engine()); !err.empty()) throw ScriptError(err);
  });
}

namespace {
// Present in every build of the game (the game's own start-up may register
// them again; registering replaces).
[[maybe_unused]] const bool kStageCommands = (RegisterStageCommands(), true);
}  // namespace

}  // namespace grumo
