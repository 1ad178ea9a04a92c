/*
 * Routes pointer and key input to UI objects or the world, and paints the canvases as an overlay
 * of the render system. Drawing, visiting and hit testing share one order: root canvases sorted,
 * then each tree parent first, so later means on top. Each of them calls Layout first, since they
 * read rects that it syncs. A press stores its receiver and a possible scroll list in that
 * pointer's state; later drags and the release work from that state and not from a new hit test.
 * Objects are held through handles because callbacks may destroy them.
 */
#include "engine/ui/UiSystem.h"

#include <SDL2/SDL_keycode.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/NumericKeypad.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

constexpr float kDragThreshold = 10;  // reference pixels before a press becomes a scroll

// An object counts as under itself. A null root gives false, so a keypad that was never built
// matches nothing.
bool IsUnder(const GameObject* o, const GameObject* root) {
  if (!root) return false;
  for (const Transform* t = &o->transform(); t; t = t->parent())
    if (t->gameObject() == root) return true;
  return false;
}

GameObject* Parent(const GameObject* o) {
  Transform* p = o->transform().parent();
  return p ? p->gameObject() : nullptr;
}

}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
  auto& rs = engine.EnsureSubsystem<RenderSystem>();
  // The overlay callback and the input sink both hold this object, so the destructor has to
  // withdraw them.
  overlayId_ = rs.AddOverlay(100, [this](Painter& p) { Draw(p); });
  rs.SetInputSink(this);
}

UiSystem::~UiSystem() {
  // GetSubsystem is used instead of EnsureSubsystem so that teardown does not create a render
  // system that is already gone.
  if (auto* rs = engine_.GetSubsystem<RenderSystem>()) {
    rs->RemoveOverlay(overlayId_);
    rs->SetInputSink(nullptr);
  }
}

// --- registries ----------------------------------------------------------------

void UiSystem::AddCanvas(Canvas* c) {
  // The number is given once, so a canvas that is removed and added again keeps its place among
  // canvases of equal sort order.
  if (c->seq_ == 0) c->seq_ = nextCanvasSeq_++;
  if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}

void UiSystem::RemoveCanvas(Canvas* c) { std::erase(canvases_, c); }

void UiSystem::AddRect(RectTransform* r) {
  if (std::find(rects_.begin(), rects_.end(), r) == rects_.end()) rects_.push_back(r);
}

void UiSystem::RemoveRect(RectTransform* r) { std::erase(rects_, r); }

std::vector<Canvas*> UiSystem::SortedRootCanvases() const {
  std::vector<Canvas*> out;
  for (Canvas* c : canvases_) {
    if (!c->isActiveAndEnabled()) continue;
    bool nested = false;
    // Any ancestor with a Canvas makes this one nested. It is then reached through the root's
    // tree, and listing it here too would paint it twice.
    for (GameObject* p = Parent(c->gameObject()); p && !nested; p = Parent(p)) nested = p->GetComponent<Canvas>();
    if (!nested) out.push_back(c);
  }
  // Ascending order puts the top canvas last. Canvases with (order, seq) of (5,1), (0,3) and (0,2)
  // come out as (0,2), (0,3), (5,1).
  std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortOrder() != b->sortOrder() ? a->sortOrder() < b->sortOrder() : a->seq() < b->seq();
  });
  return out;
}

// --- layout, drawing, hits ---------------------------------------------------------

void UiSystem::Pin(Canvas* c) {
  const Vec2 centre{kReferenceWidth * 0.5f, kReferenceHeight * 0.5f};
  Transform& t = c->gameObject()->transform();
  // A canvas with a parent only has its world position set; its rotation and scale are left alone.
  if (t.parent()) {
    if (t.position() != centre) t.SetPosition(centre);
    return;
  }
  if (t.localPosition() != centre) t.SetLocalPosition(centre);
  if (t.localRotation() != 0) t.SetLocalRotation(0);
  if (t.localScale() != Vec2{1, 1}) t.SetLocalScale({1, 1});
}

void UiSystem::Layout() {
  // Canvases are placed before the rects sync, because the rects below them depend on where they
  // are.
  for (Canvas* c : canvases_) Pin(c);
  // The index and the re-read size keep this loop valid if Sync registers more rects, which could
  // invalidate iterators.
  for (size_t i = 0; i < rects_.size(); ++i)
    if (!rects_[i]->gameObject()->isBuilding()) rects_[i]->Sync();
}

void UiSystem::Draw(Painter& painter) {
  Layout();
  for (Canvas* c : SortedRootCanvases()) DrawTree(c->gameObject(), painter);
}

void UiSystem::DrawTree(GameObject* o, Painter& painter) {
  // Returning here skips the children too, so an inactive or half-built object hides its whole
  // subtree.
  if (!o->activeInHierarchy() || o->isBuilding()) return;
  auto* rt = o->GetComponent<RectTransform>();
  bool clip = rt && o->GetComponent<RectMask2D>();
  // The clip covers the object's own graphics as well as its children, and must be popped after
  // the children to stay balanced.
  if (clip) painter.PushClip(rt->ScreenBounds());
  if (rt) {
    Quad q = rt->ScreenQuad();
    for (auto& comp : o->components())
      if (auto* g = dynamic_cast<Graphic*>(comp.get()); g && g->enabled()) g->DrawUi(painter, q);
  }
  for (Transform* ch : o->transform().children()) DrawTree(ch->gameObject(), painter);
  if (clip) painter.PopClip();
}

// Walks the tree exactly as DrawTree does; the layout check relies on it.
void UiSystem::VisitTree(GameObject* o, RectF clip, const std::function<void(Graphic&, const RectF&)>& visit) {
  if (!o->activeInHierarchy() || o->isBuilding()) return;
  auto* rt = o->GetComponent<RectTransform>();
  // The clip is passed by value, so narrowing it affects this subtree but not siblings. A clip
  // spanning x 0 to 100 under a mask spanning 50 to 150 becomes 50 to 100.
  if (rt && o->GetComponent<RectMask2D>()) clip = RectF::Intersect(clip, rt->ScreenBounds());
  if (rt) {
    for (auto& comp : o->components())
      if (auto* g = dynamic_cast<Graphic*>(comp.get()); g && g->enabled()) visit(*g, clip);
  }
  for (Transform* ch : o->transform().children()) VisitTree(ch->gameObject(), clip, visit);
}

void UiSystem::ForEachDrawn(const std::function<void(Graphic& g, const RectF& clip)>& visit) {
  Layout();
  const RectF screen{0, 0, static_cast<float>(kReferenceWidth), static_cast<float>(kReferenceHeight)};
  for (Canvas* c : SortedRootCanvases()) VisitTree(c->gameObject(), screen, visit);
}

// Each later hit overwrites best, so the last one in drawing order, which is the top-most, remains
// at the end.
void UiSystem::RaycastTree(GameObject* o, Vec2 screen, std::vector<RectF>& clips, GameObject*& best) {
  if (!o->activeInHierarchy() || o->isBuilding()) return;
  auto* rt = o->GetComponent<RectTransform>();
  if (rt && o->GetComponent<RectMask2D>() && !rt->ScreenBounds().Contains(screen)) return;  // clipped away
  if (rt) {
    for (auto& comp : o->components())
      if (auto* g = dynamic_cast<Graphic*>(comp.get()); g && g->enabled() && g->raycastTarget())
        if (rt->ContainsScreenPoint(screen)) {
          best = o;
          // One hit graphic settles this object, but the children are still searched and may
          // replace it.
          break;
        }
  }
  for (Transform* ch : o->transform().children()) RaycastTree(ch->gameObject(), screen, clips, best);
}

GameObject* UiSystem::Raycast(Vec2 screen) {
  Layout();
  GameObject* best = nullptr;
  std::vector<RectF> clips;
  for (Canvas* c : SortedRootCanvases()) RaycastTree(c->gameObject(), screen, clips, best);
  return best;
}

// Climbs from the hit to its nearest canvas, that canvas's object included. Disabled handlers are
// passed over, and without a match the hit object itself receives the press.
GameObject* UiSystem::ReceiverFor(GameObject* hit) const {
  for (GameObject* o = hit; o; o = Parent(o)) {
    for (auto& comp : o->components())
      if (dynamic_cast<PointerHandler*>(comp.get()) && comp->isActiveAndEnabled()) return o;
    if (o->GetComponent<Canvas>()) break;
  }
  return hit;
}

DragHandler* UiSystem::DragHandlerOf(GameObject* o) const {
  if (!o || !o->activeInHierarchy()) return nullptr;
  for (auto& comp : o->components())
    if (auto* d = dynamic_cast<DragHandler*>(comp.get()); d && comp->isActiveAndEnabled()) return d;
  return nullptr;
}

// The climb starts at the hit, so with nested scroll lists the inner one takes the drag.
GameObject* UiSystem::FindDragObject(GameObject* hit) const {
  for (GameObject* o = hit; o; o = Parent(o)) {
    if (DragHandlerOf(o)) return o;
    if (o->GetComponent<Canvas>()) break;
  }
  return nullptr;
}

// --- pointer ---------------------------------------------------------------------

PointerEvent UiSystem::MakeEvent(Vec2 screen, int id) const {
  PointerEvent e;
  e.screen = screen;
  Camera* cam = Camera::main();
  // Without a main camera a default view still yields a world position, so UI events work in
  // scenes that have none.
  e.world = cam ? cam->ScreenToWorld(screen) : CameraView{}.ScreenToWorld(screen);
  e.pointerId = id;
  return e;
}

void UiSystem::Deliver(GameObject* target, bool down, const PointerEvent& e) {
  Handle<GameObject> h(target);
  // A callback may destroy or deactivate the object or change its components, so the handle, the
  // active state and the component count are checked again on each pass.
  for (size_t i = 0;; ++i) {
    GameObject* g = h.get();
    if (!g || !g->activeInHierarchy() || i >= g->components().size()) break;
    Component* c = g->components()[i].get();
    if (!c->isActiveAndEnabled()) continue;
    if (down) c->OnPointerDown(e);
    else c->OnPointerUp(e);
  }
}

void UiSystem::Press(Vec2 screen, int id) {
  Layout();
  // A second press without a release first ends the old one, so its receiver still gets
  // OnPointerUp.
  if (pointers_[id].down) Release(pointers_[id].pos, id);
  PointerState& p = pointers_[id];
  p = PointerState{};
  p.down = true;
  p.pos = p.pressPos = screen;
  GameObject* hit = Raycast(screen);
  if (InputField* f = focused_.get()) {
    // Pressing the keypad or the field itself keeps the focus. Any other press, including one that
    // hits nothing, drops it before the new receiver is told.
    bool keep = hit && (IsUnder(hit, keypad_.get()) || IsUnder(hit, f->gameObject()));
    if (!keep) Unfocus();
  }
  PointerEvent e = MakeEvent(screen, id);
  if (hit) {
    p.ui = true;
    GameObject* r = ReceiverFor(hit);
    p.receiver = Handle<GameObject>(r);
    if (GameObject* d = FindDragObject(hit)) {
      p.dragObject = Handle<GameObject>(d);
      // This runs on the press itself, before any movement, so touching a gliding ScrollRect stops
      // it.
      DragHandlerOf(d)->OnPotentialDrag();
    }
    Deliver(r, true, e);
  } else if (picker_) {
    // ui stays false on this path, so a press on a world object does not become a scroll however
    // far it moves.
    GameObject* g = picker_(e.world);
    if (g && g->activeInHierarchy()) {
      pointers_[id].receiver = Handle<GameObject>(g);
      Deliver(g, true, e);
    }
  }
}

void UiSystem::Drag(Vec2 screen, int id) {
  PointerState& p = pointers_[id];
  // The position is stored even when the pointer is up, so a later release without coordinates has
  // a place to use.
  p.pos = screen;
  if (!p.down) return;
  PointerEvent e = MakeEvent(screen, id);
  // The distance is measured from the press point and must exceed the threshold: from (100,100), a
  // move to (106,108) is exactly 10 and stays a press, while (107,108) is about 10.6 and scrolls.
  if (!p.dragging && p.ui && Vec2::Distance(screen, p.pressPos) > kDragThreshold) {
    if (DragHandler* dh = DragHandlerOf(p.dragObject.get())) {
      p.dragging = true;
      GameObject* r = p.receiver.get();
      // When the list itself took the press it stays the receiver, and gets its OnPointerUp at the
      // real release.
      if (r && r != p.dragObject.get()) {
        // The press became a scroll: the control lets go and does not click.
        for (auto& comp : r->components()) {
          // The click is cancelled before OnPointerUp is delivered below, so the control already
          // knows when it gets the event.
          if (auto* b = dynamic_cast<Button*>(comp.get())) b->CancelClick();
          if (auto* f = dynamic_cast<InputField*>(comp.get())) f->CancelClick();
        }
        // Clearing the receiver keeps Release from sending a second OnPointerUp, and pressedObject
        // returns null from here on.
        pointers_[id].receiver.reset();
        Deliver(r, false, e);
      }
      // The drag begins at the press point, not at the current one, so the handler can count the
      // distance covered before the threshold.
      dh->OnBeginDrag(MakeEvent(pointers_[id].pressPos, id));
    }
  }
  // The state is read afresh because the callbacks above may have released the pointer.
  PointerState& q = pointers_[id];
  if (q.dragging)
    if (DragHandler* dh = DragHandlerOf(q.dragObject.get())) dh->OnDrag(e);
}

void UiSystem::Release(Vec2 screen, int id) {
  auto it = pointers_.find(id);
  if (it == pointers_.end() || !it->second.down) {
    // A release without a press only records the position; nobody is notified.
    pointers_[id].pos = screen;
    return;
  }
  // The state is copied and reset before any callback runs, so handlers already see the pointer as
  // up, and a new press they start is not wiped afterwards.
  PointerState p = it->second;
  it->second = PointerState{};
  it->second.pos = screen;
  PointerEvent e = MakeEvent(screen, id);
  // The list ends its drag before the receiver hears of the release.
  if (p.dragging)
    if (DragHandler* dh = DragHandlerOf(p.dragObject.get())) dh->OnEndDrag(e);
  if (GameObject* r = p.receiver.get()) Deliver(r, false, e);
}

void UiSystem::Release(int id) { Release(pointerPosition(id), id); }

bool UiSystem::PressWorld(Vec2 world, int id) {
  Camera* cam = Camera::main();
  if (!cam) return false;
  // The point is converted to the screen and takes the normal path, so UI lying over it still gets
  // the press first.
  Press(cam->WorldToScreen(world), id);
  return true;
}

bool UiSystem::DragWorld(Vec2 world, int id) {
  Camera* cam = Camera::main();
  if (!cam) return false;
  Drag(cam->WorldToScreen(world), id);
  return true;
}

bool UiSystem::ReleaseWorld(Vec2 world, int id) {
  Camera* cam = Camera::main();
  if (!cam) return false;
  Release(cam->WorldToScreen(world), id);
  return true;
}

Vec2 UiSystem::pointerPosition(int id) const {
  auto it = pointers_.find(id);
  // An unknown pointer reads as the default Vec2; find is used because operator[] would insert an
  // entry.
  return it == pointers_.end() ? Vec2{} : it->second.pos;
}

Vec2 UiSystem::pointerWorldPosition(int id) const { return MakeEvent(pointerPosition(id), id).world; }

bool UiSystem::pointerDown(int id) const {
  auto it = pointers_.find(id);
  return it != pointers_.end() && it->second.down;
}

GameObject* UiSystem::pressedObject(int id) const {
  auto it = pointers_.find(id);
  return it == pointers_.end() || !it->second.down ? nullptr : it->second.receiver.get();
}

void UiSystem::OnPointer(Phase phase, int id, Vec2 reference) {
  switch (phase) {
    case Phase::Down: Press(reference, id); break;
    case Phase::Move: Drag(reference, id); break;
    case Phase::Up: Release(reference, id); break;
  }
}

void UiSystem::BeforeSceneChange() {
  // Open presses are dropped without an OnPointerUp or OnEndDrag to the old scene's objects.
  pointers_.clear();
  Unfocus();
}

// --- number fields ------------------------------------------------------------------

InputField* UiSystem::focusedField() const { return focused_.get(); }

GameObject* UiSystem::keypad() const { return keypad_.get(); }

void UiSystem::Focus(InputField* field) {
  // Focusing the current field again does nothing, which avoids taking its focus away and giving
  // it back.
  if (!field || focused_.get() == field) return;
  Unfocus();
  focused_ = Handle<InputField>(field);
  // The keypad is built on first use and then only shown and hidden; if it has been destroyed, the
  // empty handle causes a new one to be built.
  if (!keypad_.get()) keypad_ = Handle<GameObject>(NumericKeypad::Build(engine_));
  keypad_->SetActive(true);
  field->SetFocused(true);
}

void UiSystem::Unfocus() {
  InputField* f = focused_.get();
  // The handle is cleared before the field is told, so focusedField is already null inside
  // SetFocused and a nested Unfocus does not notify it again.
  focused_.reset();
  if (GameObject* k = keypad_.get()) k->SetActive(false);
  if (f) f->SetFocused(false);
}

void UiSystem::Input() {
  Layout();
  InputField* f = focused_.get();
  if (!f) return;
  for (int d = 0; d <= 9; ++d)
    if (eng::Input::KeyDown(eng::Input::Digit(d))) f->Type(static_cast<char>('0' + d));
  if (eng::Input::KeyDown(Key::Backspace)) f->Backspace();
  if (eng::Input::KeyDown(Key::Enter)) f->Submit();
}

void UiSystem::KeyDown(int key) {
  InputField* f = focused_.get();
  if (!f) return;
  // SDL numbers the keypad keys 1 to 9 in a row with 0 after the 9, so 0 needs a branch of its
  // own. SDLK_KP_3 gives '1' + 2, which is '3'.
  if (key >= SDLK_0 && key <= SDLK_9) f->Type(static_cast<char>('0' + (key - SDLK_0)));
  else if (key >= SDLK_KP_1 && key <= SDLK_KP_9) f->Type(static_cast<char>('1' + (key - SDLK_KP_1)));
  else if (key == SDLK_KP_0) f->Type('0');
  else if (key == SDLK_MINUS || key == SDLK_KP_MINUS) f->Type('-');
  else if (key == SDLK_BACKSPACE) f->Backspace();
  else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) f->Submit();
}

}  // namespace eng
