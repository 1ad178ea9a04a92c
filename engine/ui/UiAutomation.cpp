#include "engine/ui/UiAutomation.h"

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
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace eng::uiauto {

namespace {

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
  Ui(e).Release(0);
  return "";
}

std::string WorldPress(Engine& e, float x, float y) { return Ui(e).PressWorld({x, y}) ? "" : kNoCamera; }
std::string WorldDrag(Engine& e, float x, float y) { return Ui(e).DragWorld({x, y}) ? "" : kNoCamera; }
std::string WorldRelease(Engine& e, float x, float y) { return Ui(e).ReleaseWorld({x, y}) ? "" : kNoCamera; }

void SetColliderCentreFinder(std::function<std::optional<Vec2>(GameObject*)> finder) {
  ColliderFinder() = std::move(finder);
}

std::optional<Vec2> TapPoint(Engine& e, GameObject* target) {
  if (!target) return std::nullopt;
  if (auto* rt = target->GetComponent<RectTransform>()) {
    Ui(e).Layout();
    return rt->ScreenCenter();
  }
  Camera* cam = Camera::main();
  if (!cam) return std::nullopt;
  std::optional<Vec2> world;
  if (ColliderFinder()) world = ColliderFinder()(target);
  if (!world)
    if (auto* r = target->GetComponent<Renderer2D>()) world = r->BoundsCenter();
  if (!world) world = target->transform().position();
  return cam->WorldToScreen(*world);
}

std::string PressOn(Engine& e, GameObject* target) {
  auto p = TapPoint(e, target);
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
