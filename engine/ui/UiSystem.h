#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subsystem.h"
#include "engine/render/RenderSystem.h"

namespace eng {

class Canvas;
class DragHandler;
class Engine;
class GameObject;
class Graphic;
class InputField;
class Painter;
class RectTransform;

// Pointer routing and drawing of the canvases.
//
// A press goes to the top-most UI graphic under it that takes presses
// (raycastTarget), and from there to the nearest object upward with a
// PointerHandler component (a Button, an InputField), or the graphic's own
// object when there is none; every enabled component of that object gets
// OnPointerDown. UI graphics hide the world: only a press that hits no UI
// goes to the world object the picker finds under it (through the main
// camera). The object that took a press gets OnPointerUp when that pointer is
// released, wherever that is. A drag of more than a few pixels inside a scroll
// list turns the press into a scroll: the pressed control gets its
// OnPointerUp at once (and a button does not click).
class UiSystem : public Subsystem, public InputSink {
 public:
  explicit UiSystem(Engine& engine);
  ~UiSystem() override;

  // --- pointer, in reference pixels (origin top-left); id 0 is the mouse
  void Press(Vec2 screen, int pointerId = 0);
  void Drag(Vec2 screen, int pointerId = 0);
  void Release(Vec2 screen, int pointerId = 0);
  void Release(int pointerId = 0);  // where the pointer is
  // The same at world coordinates through the main camera; false without one.
  bool PressWorld(Vec2 world, int pointerId = 0);
  bool DragWorld(Vec2 world, int pointerId = 0);
  bool ReleaseWorld(Vec2 world, int pointerId = 0);

  Vec2 pointerPosition(int pointerId = 0) const;
  Vec2 pointerWorldPosition(int pointerId = 0) const;
  bool pointerDown(int pointerId = 0) const;
  // The object that took the current press of that pointer (null when none).
  GameObject* pressedObject(int pointerId = 0) const;

  // Finds the world object under a world point (the lead wires this to physics).
  using WorldPicker = std::function<GameObject*(Vec2 world)>;
  void SetWorldPicker(WorldPicker picker) { picker_ = std::move(picker); }

  // --- queries
  void Layout();
  // Puts a canvas's object at the screen centre, unrotated and unscaled.
  void Pin(Canvas* c);
  // Top-most graphic taking presses under the point, or null.
  GameObject* Raycast(Vec2 screen);
  // The object a press on `hit` goes to.
  GameObject* ReceiverFor(GameObject* hit) const;

  // --- number fields
  InputField* focusedField() const;
  void Focus(InputField* field);
  void Unfocus();
  GameObject* keypad() const;
  // A key for the focused field (SDL keycode); each frame the field also
  // takes the digits, Backspace and Enter pressed in the platform's key state.
  void KeyDown(int sdlKeycode);

  // --- InputSink (window events)
  void OnPointer(Phase phase, int pointerId, Vec2 reference) override;

  // --- registries kept by the components
  void AddCanvas(Canvas* c);
  void RemoveCanvas(Canvas* c);
  void AddRect(RectTransform* r);
  void RemoveRect(RectTransform* r);

  void Draw(Painter& painter);
  // Every graphic Draw would paint, in the order it paints them, with the
  // screen rect (reference pixels, origin top-left) its masks clip it to.
  void ForEachDrawn(const std::function<void(Graphic& g, const RectF& clip)>& visit);
  void Input() override;
  void BeforeSceneChange() override;

 private:
  struct PointerState {
    bool down = false;
    Vec2 pos, pressPos;
    bool ui = false;
    bool dragging = false;
    Handle<GameObject> receiver;
    Handle<GameObject> dragObject;  // the scroll list that may take the drag
  };
  std::vector<Canvas*> SortedRootCanvases() const;
  void Deliver(GameObject* target, bool down, const PointerEvent& e);
  PointerEvent MakeEvent(Vec2 screen, int id) const;
  DragHandler* DragHandlerOf(GameObject* o) const;
  GameObject* FindDragObject(GameObject* hit) const;
  void DrawTree(GameObject* o, Painter& painter);
  void VisitTree(GameObject* o, RectF clip, const std::function<void(Graphic&, const RectF&)>& visit);
  void RaycastTree(GameObject* o, Vec2 screen, std::vector<RectF>& clips, GameObject*& best);

  Engine& engine_;
  int overlayId_ = 0;
  WorldPicker picker_;
  std::map<int, PointerState> pointers_;
  std::vector<Canvas*> canvases_;
  std::vector<RectTransform*> rects_;
  long long nextCanvasSeq_ = 1;
  Handle<InputField> focused_;
  Handle<GameObject> keypad_;
};

}  // namespace eng
