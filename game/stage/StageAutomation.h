#pragma once
#include <string>
#include <vector>

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace grumo {

// The stage line of the automation protocol:
//   stage chapter=C text="1-3" throws=N enemies=M loaded=T cards=0/1 bullet=0/1 state=...
// Empty when the scene has no stage controller.
std::string StageLine(eng::Engine& e);
// aim X: press on the shot touch area and move the pointer to world x = X
// (the press stays down). "" on success, else why it could not.
std::string AimAt(eng::Engine& e, float worldX);
// release: lets the pointer go where it is.
std::string ReleaseAim(eng::Engine& e);

// cards: "card I tool=T" for each card on show (I from 1, in spawn-point
// order, the picked one included while it plays out), then "cards N".
std::vector<std::string> CardLines(eng::Engine& e);
// The card printed as I by CardLines (null when there is none).
eng::GameObject* CardOnShow(int i);
// True while card I is still below the bottom of the screen (rising into view).
bool CardBelowScreen(eng::Engine& e, int i);
// pick I, first half (once the card is in view): press on card I. "" on success, else why it could not.
// The caller runs a frame, then releases where the pointer is.
std::string PressCard(eng::Engine& e, int i);

// tool N: loads tool N for the next throw as a picked card would (cards on
// show are cleared), in a stage waiting for a throw. "" on success, else why
// it could not (no such tool, a tool not built yet, a tool in flight, ...).
std::string LoadToolForNextThrow(eng::Engine& e, int toolIndex);

// play FILE [TOOLS [LEVEL [THROWS]]]: "Play" in the stage controller's test
// mode with the stage in FILE (validated first: a bad file changes nothing).
// "" on success, else the content error or why it could not.
std::string PlayStageFile(eng::Engine& e, const std::string& file, int openTools, int toolLevels, int throwCount);

// spawn TEMPLATE X Y: builds a content path ("templates/World/Crate") or a
// JSON file (a name ending in ".json") at world (x, y) in the running scene.
// A name already taken at the top is numbered (Crate(2)) so that the new
// object's path reaches it. Returns the new object, or null with `error` set.
eng::GameObject* SpawnTemplate(eng::Engine& e, const std::string& what, float x, float y, std::string& error);

// Registers `stage`, `aim X`, `release` (no coordinates; with X Y it falls back
// to the UI layer's release), `throw X`, `cards`, `pick I`, `tool N`,
// `play FILE [TOOLS [LEVEL [THROWS]]]` and `spawn TEMPLATE X Y` with the script
// driver. While `aim X` holds the press, the finger follows the stage camera
// so that it stays on world x = X as the view widens. Calling it again is
// harmless: registering replaces.
void RegisterStageCommands();

}  // namespace grumo
