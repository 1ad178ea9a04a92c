#pragma once
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace grumo {

using namespace eng;

class CInputShotTrigger;
class CZoomTouchArea;

// On the stage camera: every physics step it picks what to show. While the
// player aims it widens to the whole play area; while the zoom area is held it
// zooms out; it follows a tool flying high, then the highest moving Grumo;
// otherwise it eases back to rest (size 5 at the origin). The bottom edge of
// the view stays at (or eases toward) world height -5, so the picture grows
// upward from the ground.
class CCameraZoom : public Component {
  ENG_COMPONENT(CCameraZoom)
 public:
  Ref<CInputShotTrigger> _inputShotTrigger;
  Ref<CZoomTouchArea> _zoomTouchArea;
  float _smoonthValue = 3.0f;
  float _initSmoonthValue = 2.0f;
  float _zoomOutSpeed = 0.1f;
  float _maxCameraSize = 10.0f;
  bool _enemyMoveCheckStart = false;
  float changePosY = 0;
  Vec3 initPos{0, 0, -10};
  Vec3 cameraTargetPos{0, 0, -10};

  // Size at rest, and the height of the view's bottom edge.
  static constexpr float kRestSize = 5.0f;
  static constexpr float kGroundEdge = -5.0f;
  // The height asked for while aiming: the view's largest follow.
  static constexpr float kAimFollowHeight = 11.5f;
  // Moving Grumos are not followed during the first seconds of a stage.
  static constexpr float kEnemyFollowDelay = 2.0f;

  void Start() override;
  void FixedUpdate(float dt) override;

  void CameraViewChange(float posY);
  void ZoomInitialize();
  void ZoomOut();

  // The camera the zoom controls move: the main camera (the stage's).
  static Camera* StageCamera();
  // Size s with the view's bottom edge on the ground line: centre (0, s - 5).
  static void SetGroundedSize(Camera& cam, float size);
  // Centre height of a settled follow of an object at posY: (posY - 1.5) / 2, within 0..5.
  static float FollowCentre(float posY);

 private:
  static void Reflect(TypeBuilder<CCameraZoom>& t);
  Routine EnemyMoveCheckDelay();
  Camera* camera() const;
  void EaseToward(Vec3 target, float size, float factor);
};

}  // namespace grumo
