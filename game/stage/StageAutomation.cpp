#include "game/stage/StageAutomation.h"

#include <cmath>
#include <optional>

#include "engine/automation/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Value.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiSystem.h"
#include "game/stage/CCardManager.h"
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

// The scripted finger of `aim X` stays on world x = X: the stage camera widens
// while the player aims, which would carry a still finger outward. After each
// physics step (the camera moves in it) the finger is put back over X.
class AimHold : public Subsystem {
 public:
  explicit AimHold(Engine& e) : engine_(e) {}
  void Hold(float worldX) { x_ = worldX; }
  void PhysicsStep(float) override { Follow(); }
  void BeforeSceneChange() override { x_.reset(); }

 private:
  void Follow() {
    if (!x_) return;
    CGameManager* gm = CGameManager::InstanceOrNull();
    UiSystem* ui = engine_.GetSubsystem<UiSystem>();
    Camera* cam = Camera::main();
    GameObject* area = gm ? gm->_shotTouchArea.get() : nullptr;
    // The aim ended (released, or the press went away): stop following.
    if (!ui || !cam || !area || !ui->pointerDown() || ui->pressedObject() != area) {
      x_.reset();
      return;
    }
    Vec2 pointer = cam->ScreenToWorld(ui->pointerPosition());
    if (std::fabs(pointer.x - *x_) > 1e-5f) ui->DragWorld({*x_, pointer.y});
  }
  Engine& engine_;
  std::optional<float> x_;
};

constexpr float kReferenceHeight = 1280;
// Two seconds: longer than any card takes to come into view.
constexpr int kMaxRiseFrames = 120;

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
  e.EnsureSubsystem<AimHold>().Hold(worldX);
  return "";
}

std::string ReleaseAim(Engine& e) { return uiauto::ReleaseHere(e); }

GameObject* CardOnShow(int i) {
  CCardManager* cm = CCardManager::InstanceOrNull();
  if (!cm || i < 1) return nullptr;
  int n = 0;
  for (auto& h : cm->dealtCards)
    if (GameObject* card = h.get(); card && !card->isDestroying() && ++n == i) return card;
  return nullptr;
}

std::vector<std::string> CardLines(Engine&) {
  std::vector<std::string> lines;
  for (int i = 1;; ++i) {
    GameObject* card = CardOnShow(i);
    if (!card) break;
    lines.push_back("card " + std::to_string(i) + " tool=" + std::to_string(CCardManager::ToolIndexOf(card)));
  }
  lines.push_back("cards " + std::to_string(lines.size()));
  return lines;
}

bool CardBelowScreen(Engine& e, int i) {
  GameObject* card = CardOnShow(i);
  std::optional<Vec2> at = card ? uiauto::TapPoint(e, card) : std::nullopt;
  return at && at->y > kReferenceHeight;
}

std::string PressCard(Engine& e, int i) {
  if (!CCardManager::InstanceOrNull()) return "no card manager in this scene";
  GameObject* card = CardOnShow(i);
  if (!card) return "no card " + std::to_string(i) + " on show (see `cards`)";
  std::optional<Vec2> at = uiauto::TapPoint(e, card);
  if (!at) return "card " + std::to_string(i) + " has no place on the screen";
  UiSystem& ui = e.EnsureSubsystem<UiSystem>();
  // A press that lands on the interface (the aiming area once a tool is
  // loaded) would act there; refuse it instead.
  if (GameObject* over = ui.Raycast(*at)) {
    GameObject* taker = ui.ReceiverFor(over);
    return "card " + std::to_string(i) + " is under " + (taker ? taker : over)->Path();
  }
  ui.Press(*at);
  if (ui.pressedObject() != card) {
    GameObject* got = ui.pressedObject();
    ui.Release(0);
    return "the press on card " + std::to_string(i) + " went to " + (got ? got->Path() : std::string("nothing"));
  }
  return "";
}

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
  ScriptDriver::Register("cards", [](CommandContext& c) {
    c.Expect(0, 0, "cards");
    StartStage(c);
    for (const std::string& line : CardLines(c.engine())) c.Print(line);
  });
  ScriptDriver::Register("pick", [](CommandContext& c) {
    c.Expect(1, 1, "pick I");
    StartStage(c);
    // A card just dealt is still rising from below the screen: wait until a finger can reach it.
    for (int n = 0; n < kMaxRiseFrames && CardBelowScreen(c.engine(), c.ArgInt(1)); ++n) c.Frames(1);
    if (std::string err = PressCard(c.engine(), c.ArgInt(1)); !err.empty()) throw ScriptError(err);
    c.Frames(1);
    if (std::string err = uiauto::ReleaseHere(c.engine()); !err.empty()) throw ScriptError(err);
  });
}

}  // namespace grumo
