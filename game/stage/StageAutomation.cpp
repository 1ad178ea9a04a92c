/*
 * Lets a script play a stage: it reports the state, aims, throws, picks cards, loads a tool,
 * starts a stage file and spawns templates. RegisterStageCommands ties each command to a helper,
 * and a helper's failure text becomes a ScriptError. For the helpers that act on the stage an
 * empty string means success. Aims and card picks go through UiSystem as real presses, so they
 * take the same path as a finger, while `tool` calls the stage controller directly. Several
 * commands run frames between steps, because the game reacts to input in its own updates.
 */
#include "game/stage/StageAutomation.h"

#include <cmath>
#include <optional>

#include "engine/automation/ScriptDriver.h"
#include "engine/content/ContentError.h"
#include "engine/content/Template.h"
#include "engine/content/TemplateFields.h"
#include "engine/core/Engine.h"
#include "engine/core/Value.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiSystem.h"
#include "game/stage/CCardManager.h"
#include "game/stage/CGameManager.h"
#include "game/stage/CInputShot.h"
#include "game/stage/CInputShotTrigger.h"
#include "game/tools/CBulletCommon.h"
#include "game/tools/ToolIndex.h"
#include "game/tools/ToolLevel.h"

namespace grumo {

using namespace eng;

namespace {

// A tool counts as present while the controller's saved one or the object built by the last Shot
// still exists.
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
  // AimAt creates this subsystem on first use; with no x held it does nothing.
  explicit AimHold(Engine& e) : engine_(e) {}
  // A second `aim` during the same press simply replaces the x being followed.
  void Hold(float worldX) { x_ = worldX; }
  void PhysicsStep(float) override { Follow(); }
  // The held x belongs to an aim in the old scene and must not move a pointer in the next one.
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
    // The finger's screen position is converted with the camera as it is now. If a widening camera
    // has carried it from x = 2 to 2.1, the drag puts it back on 2 and keeps its y; differences up
    // to 0.00001 are left alone.
    Vec2 pointer = cam->ScreenToWorld(ui->pointerPosition());
    if (std::fabs(pointer.x - *x_) > 1e-5f) ui->DragWorld({*x_, pointer.y});
  }
  Engine& engine_;
  std::optional<float> x_;
};

// Tap points are compared with this height; their y grows downward, so a larger y lies below the
// screen.
constexpr float kReferenceHeight = 1280;
// Two seconds: longer than any card takes to come into view.
constexpr int kMaxRiseFrames = 120;

// A scene loaded in the last frame starts in the next: run it so the first
// tool is loaded.
void StartStage(CommandContext& c) {
  if (CGameManager* gm = CGameManager::InstanceOrNull(); gm && !gm->started()) c.Frames(1);
}

}  // namespace

// Writes the stage's state as one line of key=value pairs, with the flags as 1 or 0. An empty
// result means there is no stage, which the `stage` command turns into an error. A missing label
// gives an empty text.
std::string StageLine(Engine&) {
  CGameManager* gm = CGameManager::InstanceOrNull();
  if (!gm) return "";
  Text* label = gm->_stageText.get();
  return "stage chapter=" + std::to_string(gm->chapter) + " text=" + QuoteText(label ? label->text() : "") +
         " throws=" + std::to_string(gm->_maxShotCount) + " enemies=" + std::to_string(gm->currentEnemies.size()) +
         " loaded=" + std::to_string(gm->LoadedToolIndex()) + " cards=" + (gm->cardExist ? "1" : "0") +
         " bullet=" + (ToolAlive(*gm) ? "1" : "0") + " state=" + gm->StateName();
}

// Puts the finger on the shot touch area and moves it to worldX, leaving it down for a later
// release. The checks run before the press, so a refusal there leaves the pointer untouched.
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
    // Something lying over the area can take the press. It is then let go at once, so that the
    // failed command leaves no finger down, and the error names the taker.
    if (ui.pressedObject() != area) {
      GameObject* got = ui.pressedObject();
      ui.Release(0);
      return "the press on the shot touch area went to " + (got ? got->Path() : std::string("nothing"));
    }
  }
  // Only x is replaced: the aim ignores the height, so y stays where the press landed.
  Vec2 pointer = cam->ScreenToWorld(ui.pointerPosition());
  ui.DragWorld({worldX, pointer.y});
  e.EnsureSubsystem<AimHold>().Hold(worldX);
  return "";
}

std::string ReleaseAim(Engine& e) { return uiauto::ReleaseHere(e); }

// Counts from 1 and skips cards that are gone or being destroyed: with the first of three dealt
// cards destroyed, i = 1 gives the second. An i below 1 or past the end gives null.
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
  // The count is read before this line is added, so two cards give two card lines followed by
  // "cards 2".
  lines.push_back("cards " + std::to_string(lines.size()));
  return lines;
}

// A card that is missing or has no tap point gives false, which ends the wait in `pick` and leaves
// PressCard to report the reason.
bool CardBelowScreen(Engine& e, int i) {
  GameObject* card = CardOnShow(i);
  std::optional<Vec2> at = card ? uiauto::TapPoint(e, card) : std::nullopt;
  return at && at->y > kReferenceHeight;
}

// Presses card i and leaves the finger down; the caller releases it. The numbering is that of
// CardOnShow, so it shifts when an earlier card goes.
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
  // The press must have reached this very card; another receiver gets an immediate release and is
  // named in the error.
  if (ui.pressedObject() != card) {
    GameObject* got = ui.pressedObject();
    ui.Release(0);
    return "the press on card " + std::to_string(i) + " went to " + (got ? got->Path() : std::string("nothing"));
  }
  return "";
}

namespace {
// The tool template that tool N's card stands for (the card list is in tool
// order); empty with `why` set when there is none.
TemplateRef ToolTemplateFor(const CGameManager& gm, int n, std::string& why) {
  // The caller has already checked n against the tool range, so n - 1 below cannot fall under
  // zero.
  std::string name = "tool " + std::to_string(n);
  CCardManager* cm = CCardManager::InstanceOrNull();
  TemplateRef tool;
  if (cm) {
    if (static_cast<size_t>(n) > cm->_allCards.size()) {
      why = "the card manager has no card for " + name;
      return {};
    }
    tool = CCardManager::ToolOfCard(cm->_allCards[static_cast<size_t>(n - 1)]);
    if (tool.empty()) why = name + " is not built yet: its card stands for no tool";
  } else if (n == ToolIndex::kStone) {
    tool = gm.FirstCardBullet();
    if (tool.empty()) why = "this scene names no first tool";
  } else {
    why = "this scene has no tool cards: only tool 1 can be loaded";
  }
  if (tool.empty()) return {};
  // List order alone is not trusted: the template must carry the number asked for, or a misplaced
  // card would load a different tool under the wrong name.
  auto common = ReadTemplateComponent<CBulletCommon>(tool);
  if (!common || common->_toolIndex != n) {
    why = "the card of " + name + " stands for '" + tool.path + "', which is not " + name;
    return {};
  }
  return tool;
}
}  // namespace

// Loads tool n as if its card had been picked, without needing that card in the hand. The stage
// must be waiting for a throw, and an aim in progress is refused, since it would otherwise end
// with a different tool from the one it began with.
std::string LoadToolForNextThrow(Engine&, int n) {
  CGameManager* gm = CGameManager::InstanceOrNull();
  if (!gm) return "no stage in this scene";
  if (!gm->started()) return "the stage has not started yet (run a frame after load)";
  if (n < ToolIndex::kFirst || n > ToolIndex::kLast)
    return "no tool " + std::to_string(n) + " (tools are " + std::to_string(ToolIndex::kFirst) + " to " +
           std::to_string(ToolIndex::kLast) + ")";
  std::string state = gm->StateName();
  if (state != "choosing" && state != "loaded") return "the stage is not waiting for a throw (state=" + state + ")";
  if (CInputShotTrigger* trigger = gm->_inputShotTrigger.get(); trigger && trigger->isPressed)
    return "a throw is being aimed: release it first";
  std::string why;
  // The template is settled before the hand is deleted, so an unknown or unbuilt tool leaves the
  // cards as they were.
  TemplateRef tool = ToolTemplateFor(*gm, n, why);
  if (tool.empty()) return why;
  // As a picked card: the hand goes, the tool is loaded, no cards are on show.
  gm->AllCardDelete();
  gm->LoadBullet(tool);
  gm->cardExist = false;
  return "";
}

// Checks the numbers and reads the file before anything is queued, so bad input leaves the running
// scene in place.
std::string PlayStageFile(Engine& e, const std::string& file, int openTools, int toolLevels, int throwCount) {
  if (openTools < ToolIndex::kFirst || openTools > ToolIndex::kLast)
    return "TOOLS must be " + std::to_string(ToolIndex::kFirst) + " to " + std::to_string(ToolIndex::kLast);
  if (toolLevels < 1 || toolLevels > kMaxToolLevel) return "LEVEL must be 1 to " + std::to_string(kMaxToolLevel);
  if (throwCount < 1) return "THROWS must be at least 1";
  CGameManager::TestPlay play;
  try {
    play.stage = {file, Template::LoadFileOrThrow(file)};
  } catch (const ContentError& err) {
    return err.what();
  }
  play.openTools = openTools;
  play.toolLevels = toolLevels;
  play.throwCount = throwCount;
  // The settings are queued ahead of the load, for the controller of the new scene to take up.
  CGameManager::PlayNextInTestMode(e, std::move(play));
  bool loaded = e.LoadSceneNow("Play");
  CGameManager* gm = CGameManager::InstanceOrNull();
  // A controller that is missing or not in test mode means the queued play was not taken up; it is
  // cancelled so that it cannot apply to a later load.
  if (!loaded || !gm || !gm->_testMode) {
    CGameManager::CancelNextTestPlay(e);
    return loaded ? "the Play scene has no stage controller" : "scene 'Play' did not load (see log)";
  }
  return "";
}

// Takes either a file path ending in .json or a template name. On failure it returns null and puts
// the reason in error.
GameObject* SpawnTemplate(Engine& e, const std::string& what, float x, float y, std::string& error) {
  std::shared_ptr<const Template> tpl;
  try {
    bool file = what.size() > 5 && what.ends_with(".json");
    tpl = file ? Template::LoadFileOrThrow(what) : Template::LoadOrThrow(what);
  } catch (const ContentError& err) {
    error = err.what();
    return nullptr;
  }
  GameObject* g = Instantiate(tpl.get(), {x, y});
  if (!g) {
    error = "'" + what + "' could not be built (see log)";
    return nullptr;
  }
  // The path printed must reach this object: a name already taken at the
  // top gets a number, Crate(2), Crate(3), ...
  std::string base = g->name;
  // Each try starts again from the base name, giving Crate(2) and then Crate(3), not Crate(2)(3).
  // It stops once looking up the path finds this object, and the upper bound keeps the loop
  // finite.
  for (int n = 2; e.FindAny(g->Path()) != g && n < 100000; ++n) g->name = base + "(" + std::to_string(n) + ")";
  return g;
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
    // The range check lets a single argument through, so the last branch below rejects it.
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
    // This frame lets the trigger's Update turn the new pointer position into a direction; without
    // it the throw would follow the previous aim.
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
    // The card is held for one frame, so the press and the release fall in different frames.
    c.Frames(1);
    if (std::string err = uiauto::ReleaseHere(c.engine()); !err.empty()) throw ScriptError(err);
  });
  ScriptDriver::Register("tool", [](CommandContext& c) {
    c.Expect(1, 1, "tool N");
    StartStage(c);
    if (std::string err = LoadToolForNextThrow(c.engine(), c.ArgInt(1)); !err.empty()) throw ScriptError(err);
  });
  ScriptDriver::Register("play", [](CommandContext& c) {
    c.Expect(1, 4, "play FILE [TOOLS [LEVEL [THROWS]]]");
    // Omitted values default to all tools open, level 1 and 10 throws, so `play FILE 3` opens
    // tools up to 3 and keeps the other two defaults.
    int tools = c.argc() >= 2 ? c.ArgInt(2) : ToolIndex::kLast;
    int level = c.argc() >= 3 ? c.ArgInt(3) : 1;
    int throws = c.argc() >= 4 ? c.ArgInt(4) : 10;
    if (std::string err = PlayStageFile(c.engine(), c.Arg(1), tools, level, throws); !err.empty())
      throw ScriptError(err);
    // As `load`: the frame that follows is the new scene's first.
    c.Frames(1);
  });
  ScriptDriver::Register("spawn", [](CommandContext& c) {
    c.Expect(3, 3, "spawn TEMPLATE X Y");
    std::string err;
    GameObject* g = SpawnTemplate(c.engine(), c.Arg(1), c.ArgFloat(2), c.ArgFloat(3), err);
    if (!g) throw ScriptError(err);
    // Prints the final path, which may carry an added number, so that a script can address the new
    // object.
    c.Print("spawn " + g->Path());
  });
}

}  // namespace grumo
