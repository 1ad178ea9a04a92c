// Anchor of the game object library; game subsystems add their own files.
namespace grumo {
const char* kGameName = "Grumo";
}
