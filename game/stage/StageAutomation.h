#pragma once
#include <string>

namespace eng {
class Engine;
}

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

// Registers `stage`, `aim X`, `release` (no coordinates; with X Y it falls back
// to the UI layer's release) and `throw X` with the script driver. Also done
// once when the program starts; calling it again is harmless.
void RegisterStageCommands();

}  // namespace grumo
