/*
 * Picks one view for the camera on every physics step and moves toward it. FixedUpdate tries its
 * cases in order and returns after the first that applies, so a single movement runs per step.
 * CameraViewChange and ZoomInitialize set a goal and approach it through EaseToward, while ZoomOut
 * steps the size directly. The routine begun in Start holds back the enemy case for a while.
 */
#include "game/stage/CCameraZoom.h"

#include <algorithm>
#include <cmath>

#include "engine/content/RefTraits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/stage/CCardManager.h"
#include "game/stage/CGameManager.h"
#include "game/stage/CInputShotTrigger.h"
#include "game/stage/CZoomTouchArea.h"

namespace grumo {

ENG_REGISTER(CCameraZoom)

namespace {
// A tool is followed from this height up; each unit above it raises the centre by half a unit.
constexpr float kFollowStart = 1.5f;
// Reached at height 1.5 + 2 * 5 = 11.5, which is kAimFollowHeight, so aiming heads for centre 5
// and size 10.
constexpr float kMaxCentre = 5.0f;
// A hundredth of a screen pixel at rest.
constexpr float kSettled = 1e-4f;
}  // namespace

void CCameraZoom::Reflect(TypeBuilder<CCameraZoom>& t) {
  t.field("_inputShotTrigger", &CCameraZoom::_inputShotTrigger)
      .field("_zoomTouchArea", &CCameraZoom::_zoomTouchArea)
      .field("_smoonthValue", &CCameraZoom::_smoonthValue)
      .field("_initSmoonthValue", &CCameraZoom::_initSmoonthValue)
      .field("_zoomOutSpeed", &CCameraZoom::_zoomOutSpeed)
      .field("_maxCameraSize", &CCameraZoom::_maxCameraSize)
      .field("_enemyMoveCheckStart", &CCameraZoom::_enemyMoveCheckStart)
      .field("changePosY", &CCameraZoom::changePosY)
      .field("initPos", &CCameraZoom::initPos)
      .field("cameraTargetPos", &CCameraZoom::cameraTargetPos)
      .op("CameraViewChange", &CCameraZoom::CameraViewChange)
      .op("ZoomInitialize", &CCameraZoom::ZoomInitialize)
      .op("ZoomOut", &CCameraZoom::ZoomOut);
}

Camera* CCameraZoom::StageCamera() { return Camera::main(); }

void CCameraZoom::SetGroundedSize(Camera& cam, float size) {
  cam.SetSize(size);
  // The size is half the view's height: size 8 puts the centre at 3 and the bottom edge at 3 - 8 =
  // -5.
  cam.transform()->SetPosition({0, size + kGroundEdge});
}

// Height 5.5 gives (5.5 - 1.5) * 0.5 = 2; height 1 is held at 0 and height 20 at 5.
float CCameraZoom::FollowCentre(float posY) { return std::clamp((posY - kFollowStart) * 0.5f, 0.0f, kMaxCentre); }

Camera* CCameraZoom::camera() const { return gameObject()->GetComponent<Camera>(); }

void CCameraZoom::Start() {
  // Replaces whatever the reflected field was given before Start.
  initPos = Vec3{0, 0, -10};
  StartRoutine("EnemyMoveCheckDelay", EnemyMoveCheckDelay());
}

Routine CCameraZoom::EnemyMoveCheckDelay() {
  co_await Wait(kEnemyFollowDelay);
  _enemyMoveCheckStart = true;
}

void CCameraZoom::FixedUpdate(float) {
  CInputShotTrigger* aim = _inputShotTrigger.get();
  CZoomTouchArea* zoomArea = _zoomTouchArea.get();
  CCardManager* cards = CCardManager::InstanceOrNull();
  CGameManager* gm = CGameManager::InstanceOrNull();
  if (aim && aim->isPressed) {
    CameraViewChange(kAimFollowHeight);
    return;
  }
  // While cardTouch is set the zoom area is passed over and the later cases get their turn.
  if (!(cards && cards->cardTouch) && zoomArea && zoomArea->isPressed) {
    ZoomOut();
    return;
  }
  if (gm && gm->BulletExistCheck()) {
    // savedBullet is followed only after BulletExistCheck() has said yes; keep that order. A tool
    // at height 0 or below leaves the choice to the cases after it.
    float toolY = gm->savedBullet.get()->transform().position().y;
    if (toolY > 0) {
      CameraViewChange(toolY);
      return;
    }
  }
  if (gm && _enemyMoveCheckStart && gm->enemyMove && gm->EnemyMoveCheck() > 0) {
    CameraViewChange(gm->EnemyMoveCheck());
    return;
  }
  ZoomInitialize();
}

void CCameraZoom::EaseToward(Vec3 target, float size, float factor) {
  Camera* cam = camera();
  if (!cam) return;
  // Held to at most 1, so a long step lands on the goal and not beyond it. With a factor of 0.06,
  // size 5 heading for 10 becomes 5.3.
  factor = Clamp01(factor);
  cam->SetSize(Lerp(cam->size(), size, factor));
  Transform& tr = *transform();
  Vec2 p = tr.position();
  tr.SetPosition(Vec2::Lerp(p, target.xy(), factor));
  tr.SetLocalZ(Lerp(tr.localZ(), target.z, factor));
}

void CCameraZoom::CameraViewChange(float posY) {
  changePosY = FollowCentre(posY);
  cameraTargetPos = Vec3{0, changePosY, -10};
  // Goal size and goal centre differ by kRestSize and share one factor, so a bottom edge that
  // starts at -5 stays there all the way.
  EaseToward(cameraTargetPos, changePosY + kRestSize, _smoonthValue * Time::deltaTime);
}

void CCameraZoom::ZoomInitialize() {
  EaseToward(initPos, kRestSize, _initSmoonthValue * Time::deltaTime);
  // The easing only ever gets closer; settle on rest once the rest is far below a pixel.
  Camera* cam = camera();
  Transform& tr = *transform();
  // Size, position and depth must all be this close before they are set, so none of them visibly
  // jumps.
  if (cam && std::fabs(cam->size() - kRestSize) < kSettled && Vec2::Distance(tr.position(), initPos.xy()) < kSettled &&
      std::fabs(tr.localZ() - initPos.z) < kSettled) {
    cam->SetSize(kRestSize);
    tr.SetPosition(initPos.xy());
    tr.SetLocalZ(initPos.z);
  }
}

void CCameraZoom::ZoomOut() {
  Camera* cam = camera();
  if (!cam) return;
  // Each call adds the same amount: at 0.1 it takes about 50 calls to go from 5 to 10.
  SetGroundedSize(*cam, std::min(cam->size() + _zoomOutSpeed, _maxCameraSize));
}

}  // namespace grumo
