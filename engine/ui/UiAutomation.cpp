/*
 * Turns script commands into pointer input on the UiSystem and into printed facts about scene
 * objects. The functions in uiauto do the work and hand failures back as text or an empty
 * optional; the command handlers below them parse arguments and convert those failures into
 * ScriptError. Commands aimed at an object first find a screen point for it, then go through the
 * same Press and Release as raw coordinates do, so whatever lies on top at that point takes the
 * press.
 */
#include "engine/ui/UiAutomation.h"

#include "engine/automation/ScriptDriver.h"
#include "engine/automation/Targets.h"
#include "engine/core/Engine.h"
#include "engine/core/Value.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace eng::uiauto {

namespace {

// The function-local static is created on first use, so a finder can be set at any time, even
// before an engine exists.
std::function<std::optional<Vec2>(GameObject*)>& ColliderFinder() {
  static std::function<std::optional<Vec2>(GameObject*)> f;
  return f;
}

UiSystem& Ui(Engine& e) { return e.EnsureSubsystem<UiSystem>(); }

const char* kNoCamera = "no camera in the scene";

}  // namespace

std::string Press(Engine& e, float x, float y) {
  Ui(e).Press({x, y});
  return "";
}

std::string Drag(Engine& e, float x, float y) {
  Ui(e).Drag({x, y});
  return "";
}

std::string Release(Engine& e, float x, float y) {
  Ui(e).Release(Vec2{x, y});
  return "";
}

std::string ReleaseHere(Engine& e) {
  // The 0 is a pointer id, not a position: it picks the overload that releases at the pointer's
  // last known place.
  Ui(e).Release(0);
  return "";
}

std::string WorldPress(Engine& e, float x, float y) { return Ui(e).PressWorld({x, y}) ? "" : kNoCamera; }
std::string WorldDrag(Engine& e, float x, float y) { return Ui(e).DragWorld({x, y}) ? "" : kNoCamera; }
std::string WorldRelease(Engine& e, float x, float y) { return Ui(e).ReleaseWorld({x, y}) ? "" : kNoCamera; }

void SetColliderCentreFinder(std::function<std::optional<Vec2>(GameObject*)> finder) {
  ColliderFinder() = std::move(finder);
}

// Tries sources in order and stops at the first that answers: UI rect, collider finder, renderer
// bounds, then the bare position. The last one cannot fail, so past the rect only a missing camera
// gives nullopt.
std::optional<Vec2> TapPoint(Engine& e, GameObject* target) {
  if (!target) return std::nullopt;
  if (auto* rt = target->GetComponent<RectTransform>()) {
    // Rects are synced first, so a target moved or created since the last frame is pressed where
    // it will be drawn.
    Ui(e).Layout();
    return rt->ScreenCenter();
  }
  Camera* cam = Camera::main();
  if (!cam) return std::nullopt;
  std::optional<Vec2> world;
  // An unset finder would throw when called, hence the test; a finder that returns nothing falls
  // through to the renderer.
  if (ColliderFinder()) world = ColliderFinder()(target);
  if (!world)
    if (auto* r = target->GetComponent<Renderer2D>()) world = r->BoundsCenter();
  if (!world) world = target->transform().position();
  return cam->WorldToScreen(*world);
}

std::string PressOn(Engine& e, GameObject* target) {
  auto p = TapPoint(e, target);
  // TapPoint gives nullopt both for a null target and for a missing camera, so the target is
  // tested again to choose the message.
  if (!p) return target ? "'" + target->Path() + "' has no UI rect and there is no camera" : "no such object";
  Ui(e).Press(*p);
  return "";
}

std::optional<std::string> TextOf(GameObject* target) {
  if (!target) return std::nullopt;
  if (auto* t = target->GetComponent<Text>()) return t->text();
  if (auto* f = target->GetComponent<InputField>()) return f->text();
  if (auto* w = target->GetComponent<WorldText>()) return w->text();
  return std::nullopt;
}

// Each part starts with a space because the result is meant to be appended to a line. Where an
// object has both an Image and a SpriteRenderer, the Image's sprite is reported; a Button likewise
// goes before an InputField.
std::string FindExtras(GameObject* target) {
  if (!target) return "";
  std::string out;
  if (auto t = TextOf(target)) out += " text=" + QuoteText(*t);
  auto* img = target->GetComponent<Image>();
  if (img && img->fillMethod() != FillMethod::None) out += " fill=" + FormatFloat(img->fillAmount());
  if (img) out += " sprite=" + QuoteText(img->sprite().path);
  else if (auto* sr = target->GetComponent<SpriteRenderer>()) out += " sprite=" + QuoteText(sr->sprite().path);
  if (auto* b = target->GetComponent<Button>()) out += std::string(" interactable=") + (b->interactable() ? "1" : "0");
  else if (auto* f = target->GetComponent<InputField>())
    out += std::string(" interactable=") + (f->interactable() ? "1" : "0");
  return out;
}

std::string Screenshot(Engine& e, const std::string& file) {
  std::string err;
  if (!e.EnsureSubsystem<RenderSystem>().Screenshot(file, &err)) return "screenshot: " + err;
  return "";
}

std::optional<std::string> CameraLine(Engine&) {
  Camera* cam = Camera::main();
  if (!cam) return std::nullopt;
  Vec2 p = cam->transform()->position();
  return "camera size=" + FormatFloat(cam->size()) + " pos=(" + FormatFloat(p.x) + "," + FormatFloat(p.y) + ")";
}

}  // namespace eng::uiauto

namespace eng {

namespace {

// Bridges the two error styles: an empty string passes, anything else ends the command with an
// exception.
void Check(const std::string& error) {
  if (!error.empty()) throw ScriptError(error);
}

void PointerCommand(const char* name, std::string (*fn)(Engine&, float, float)) {
  // The lambda keeps the name as a raw pointer, so callers must pass a string that lives as long
  // as the command, such as a literal.
  ScriptDriver::Register(name, [name, fn](CommandContext& c) {
    c.Expect(2, 2, (std::string(name) + " X Y").c_str());
    Check(fn(c.engine(), c.ArgFloat(1), c.ArgFloat(2)));
  });
}

GameObject* TargetObject(CommandContext& c, size_t i) { return ResolveTarget(c.engine(), c.Arg(i)).object; }

std::string TextOrFail(CommandContext& c, size_t i) {
  GameObject* o = TargetObject(c, i);
  auto t = uiauto::TextOf(o);
  if (!t) throw ScriptError("'" + o->Path() + "' has no Text");
  return *t;
}

}  // namespace

void RegisterUiCommands() {
  PointerCommand("press", uiauto::Press);
  PointerCommand("drag", uiauto::Drag);
  PointerCommand("worldpress", uiauto::WorldPress);
  PointerCommand("worlddrag", uiauto::WorldDrag);
  PointerCommand("worldrelease", uiauto::WorldRelease);
  ScriptDriver::Register("release", [](CommandContext& c) {
    // Without arguments the finger lifts where it last was; otherwise exactly two numbers are
    // required.
    if (c.argc() == 0) return Check(uiauto::ReleaseHere(c.engine()));
    c.Expect(2, 2, "release [X Y]");
    Check(uiauto::Release(c.engine(), c.ArgFloat(1), c.ArgFloat(2)));
  });
  ScriptDriver::Register("tap", [](CommandContext& c) {
    c.Expect(1, 1, "tap TARGET");
    Check(uiauto::PressOn(c.engine(), TargetObject(c, 1)));
    // The frame between press and release lets the scene update once with the pointer down.
    c.Frames(1);
    Check(uiauto::ReleaseHere(c.engine()));
  });
  ScriptDriver::Register("hold", [](CommandContext& c) {
    c.Expect(2, 2, "hold TARGET SECONDS");
    // The duration is read before the press, so an error thrown over it does not leave the pointer
    // held down.
    float s = c.ArgFloatIn(2, 0, kMaxScriptWaitSeconds);
    Check(uiauto::PressOn(c.engine(), TargetObject(c, 1)));
    // Time is counted at 60 frames a second and rounded to the nearest frame: 0.25 gives 15
    // frames, 0.51 gives 30.6 and so 31, and 0.005 gives 0.
    c.Frames(std::llround(static_cast<double>(s) * 60.0));
    Check(uiauto::ReleaseHere(c.engine()));
  });
  ScriptDriver::Register("text", [](CommandContext& c) {
    c.Expect(1, 1, "text TARGET");
    std::string t = TextOrFail(c, 1);
    c.Print("text " + TargetObject(c, 1)->Path() + " = " + QuoteText(t));
  });
  ScriptDriver::Register("expect:text", [](CommandContext& c) {
    c.Expect(2, 2, "expect text TARGET \"...\"");
    std::string t = TextOrFail(c, 1);
    // The whole string must match exactly, including case, spaces and line breaks.
    if (t != c.Arg(2)) throw ScriptError("expected text " + QuoteText(c.Arg(2)) + ", got " + QuoteText(t));
  });
  ScriptDriver::Register("screenshot", [](CommandContext& c) {
    c.Expect(1, 1, "screenshot FILE");
    Check(uiauto::Screenshot(c.engine(), c.Arg(1)));
  });
  // Every label of the screen that leaves its frame or overlaps another.
  ScriptDriver::Register("layout", [](CommandContext& c) {
    c.Expect(0, 0, "layout");
    auto faults = CheckTextLayout(c.engine());
    for (const LayoutFault& f : faults) c.Print("layout " + f.Describe());
    // The total is printed even when it is 0, and faults do not fail the script.
    c.Print("layout faults=" + std::to_string(faults.size()));
  });
  ScriptDriver::Register("camera", [](CommandContext& c) {
    c.Expect(0, 0, "camera");
    auto line = uiauto::CameraLine(c.engine());
    if (!line) throw ScriptError("no camera in the scene");
    c.Print(*line);
  });
  // The flag lasts for the whole process, so calling RegisterUiCommands again does not add the
  // describer twice and repeat the extras.
  static bool described = false;
  if (!described) {
    described = true;
    ScriptDriver::AddFindDescriber([](GameObject* o) { return uiauto::FindExtras(o); });
  }
}

}  // namespace eng
