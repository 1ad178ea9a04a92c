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

// Registers `stage`, `aim X`, `release` (no coordinates; with X Y it falls back
// to the UI layer's release), `throw X`, `cards` and `pick I` with the script
// driver. While `aim X` holds the press, the finger follows the stage camera
// so that it stays on world x = X as the view widens. Calling it again is
// harmless: registering replaces.
void RegisterStageCommands();

}  // namespace grumo
