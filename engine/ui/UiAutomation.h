#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

// The automation commands of the render and UI layers, as plain functions the
// script driver calls. Functions returning std::string give "" on success and
// otherwise the message to fail the script with.
namespace eng::uiauto {

// press X Y / drag X Y / release X Y: the pointer in reference pixels.
std::string Press(Engine& e, float x, float y);
std::string Drag(Engine& e, float x, float y);
std::string Release(Engine& e, float x, float y);
// release (no coordinates): where the pointer is.
std::string ReleaseHere(Engine& e);
// worldpress / worlddrag / worldrelease X Y: through the main camera.
std::string WorldPress(Engine& e, float x, float y);
std::string WorldDrag(Engine& e, float x, float y);
std::string WorldRelease(Engine& e, float x, float y);

// Where tap and hold put the finger for an object, in reference pixels: the
// centre of its UI rect; else the centre of its collider (through the finder
// below), its drawn sprite or label, or its position, through the camera.
std::optional<Vec2> TapPoint(Engine& e, GameObject* target);
// Lets the physics layer say where an object's collider is (world centre).
void SetColliderCentreFinder(std::function<std::optional<Vec2>(GameObject*)> finder);
// tap TARGET / hold TARGET: press at TapPoint now. The driver then runs one
// frame (tap) or the held time (hold) and calls ReleaseHere.
std::string PressOn(Engine& e, GameObject* target);

// find TARGET extras, each present only when the object has that part:
//   ` text="..."` (Text, InputField or WorldText), ` fill=F` (Image with a
//   fill method), ` sprite="..."` (Image or SpriteRenderer),
//   ` interactable=0/1` (Button or InputField).
std::string FindExtras(GameObject* target);
// text TARGET: the object's text (Text, else InputField, else WorldText).
std::optional<std::string> TextOf(GameObject* target);

// screenshot FILE: the current frame through the software renderer, as PNG.
std::string Screenshot(Engine& e, const std::string& file);
// camera: "camera size=S pos=(x,y)" of the main camera; nullopt without one.
std::optional<std::string> CameraLine(Engine& e);

}  // namespace eng::uiauto

namespace eng {
// Registers the script commands press, drag, release (with or without X Y),
// worldpress, worlddrag, worldrelease, tap, hold, text, expect text,
// screenshot and camera, and the find extras above.
void RegisterUiCommands();
}  // namespace eng
