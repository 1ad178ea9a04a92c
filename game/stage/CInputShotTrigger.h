#pragma once
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/ui/PointerHandler.h"

namespace grumo {

using namespace eng;

class CInputShot;

// On the shot touch area: takes the press and release of an aim, redraws the
// trajectory preview every frame while pressed and erases it at the throw.
class CInputShotTrigger : public Component, public PointerHandler {
  ENG_COMPONENT(CInputShotTrigger)
 public:
  Ref<CInputShot> _inputShot;
  Handle<GameObject> _shotPos;
  Handle<GameObject> _readyBulletPos;
  bool gravity = true;
  int numOfTrajectoryPoints = 15;
  std::vector<Handle<GameObject>> trajectoryPoints;
  bool isPressed = false;
  int bulletIndex = 0;
  // The loaded tool's template says it is dropped (set with bulletIndex).
  bool bulletDropped = false;
  bool dropBullet = false;
  float lastMousePositionX = 0;

  // Dropped tools may not fall from beyond this |x|.
  static constexpr float kDropLimitX = 2.2f;

  void Update(float dt) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

  void MakeTrajectory(TemplateRef trajectoryPointPrefab);
  void ThrowReadyShow();
  void DropBulletCheck();
  float CorrectDropBulletPositionX(float posX);
  void SendDropBulletPositionX();
  void DrawTrajectory();
  // The press and release of an aim (the pointer handlers call these).
  void PressAim();
  void ReleaseAim();

  // Offset of preview dot i from its origin for a throw velocity v; g is the
  // gravity magnitude (0 for a straight line). t is summed in 0.1 steps.
  static std::vector<Vec2> TrajectoryOffsets(Vec2 v, float g, int count);
  // Shows or hides the pictures of a dot (its sprite renderers and their children's).
  static void ShowPicture(GameObject* dot, bool show);

 private:
  static void Reflect(TypeBuilder<CInputShotTrigger>& t);
  void DestroyTrajectory();
};

}  // namespace grumo
