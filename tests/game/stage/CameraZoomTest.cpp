#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/stage/CCameraZoom.h"
#include "game/stage/CZoomIn.h"
#include "game/stage/CZoomOut.h"
#include "game/stage/CZoomTouchArea.h"
#include "game/tools/CBulletCommon.h"
#include "tests/game/stage/CardTestSupport.h"

namespace grumo {
namespace {

constexpr float kStep = 0.02f;

class CameraZoom : public test::CardStageFixture {
 protected:
  CGameManager* Setup(int openTools = 1) {
    CGameManager* gm = StartStage(openTools);
    cam = camera->GetComponent<Camera>();
    camera->transform().SetLocalZ(-10);
    zoomArea = e.CreateObject("ZoomArea")->AddComponent<CZoomTouchArea>();
    zoom = camera->AddComponent<CCameraZoom>();
    zoom->_inputShotTrigger = Ref<CInputShotTrigger>(trigger);
    zoom->_zoomTouchArea = Ref<CZoomTouchArea>(zoomArea);
    zoom->_smoonthValue = 3;      // 0.06 of the way per step
    zoom->_initSmoonthValue = 2;  // 0.04 of the way per step
    zoom->_zoomOutSpeed = 0.1f;
    zoom->_maxCameraSize = 9;
    return gm;
  }
  // One tick of exactly one physics step.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) e.Tick(kStep);
  }
  void Place(float size, float y) {
    cam->SetSize(size);
    camera->transform().SetPosition({0, y});
  }
  float Size() const { return cam->size(); }
  Vec2 Pos() const { return camera->transform().position(); }

  Camera* cam = nullptr;
  CCameraZoom* zoom = nullptr;
  CZoomTouchArea* zoomArea = nullptr;
};

// Aiming eases the view out to size 10 centred at 5, a fixed share of the way
// each step, with the bottom edge staying on the ground line.
TEST_F(CameraZoom, AimingEasesTheViewOutToTheWholePlayArea) {
  Setup();
  Steps(1);
  trigger->PressAim();
  for (int n = 1; n <= 150; ++n) {
    Steps(1);
    float rest = 5 * std::pow(0.94f, static_cast<float>(n));
    ASSERT_NEAR(Size(), 10 - rest, 1e-3) << "step " << n;
    ASSERT_NEAR(Pos().y, 5 - rest, 1e-3) << "step " << n;
    ASSERT_NEAR(Size() - Pos().y, 5, 1e-4) << "the ground left the view at step " << n;
  }
  EXPECT_NEAR(Size(), 10, 1e-3);
  EXPECT_EQ(Pos().x, 0);
  EXPECT_FLOAT_EQ(camera->transform().localZ(), -10);
  EXPECT_FLOAT_EQ(zoom->changePosY, 5);
}

// A tool above 0 is followed at the following rate, its centre target
// clamped to 0..5 (nothing changes for heights up to 1.5); one below 0 leaves
// the camera to ease back to rest at the slower rate.
TEST_F(CameraZoom, ToolIsFollowedFromAboveOneAndAHalf) {
  struct Case {
    float toolY, size, centre;
  };
  CGameManager* gm = Setup();
  Steps(1);
  GameObject* tool = e.CreateObject("Tool");
  gm->savedBullet = Handle<GameObject>(tool);
  for (const Case& c : {Case{0.5f, 7 - 2 * 0.06f, 0}, Case{1.5f, 7 - 2 * 0.06f, 0}, Case{-1, 7 - 2 * 0.04f, 0},
                        Case{5.5f, 7, 2}, Case{11.5f, 7 + 3 * 0.06f, 5}, Case{30, 7 + 3 * 0.06f, 5}}) {
    tool->transform().SetPosition({1, c.toolY});
    Place(7, 2);
    Steps(1);
    EXPECT_NEAR(Size(), c.size, 1e-4) << "tool at " << c.toolY;
    EXPECT_NEAR(Size() - Pos().y, 5, 1e-4) << "tool at " << c.toolY;
    if (c.toolY > 0) {
      EXPECT_FLOAT_EQ(zoom->changePosY, c.centre) << "tool at " << c.toolY;
    }
  }
}

// A touch that began on a card keeps the zoom area from zooming out.
TEST_F(CameraZoom, CardTouchBlocksTheZoomArea) {
  Setup(3);
  Steps(1);
  zoomArea->isPressed = true;
  cm->cardTouch = true;
  Steps(20);
  EXPECT_FLOAT_EQ(Size(), 5);
  cm->cardTouch = false;
  Steps(1);
  EXPECT_NEAR(Size(), 5.1f, 1e-5);
  EXPECT_NEAR(Pos().y, 0.1f, 1e-5);
}

// Holding the zoom area widens the view a step per physics step and stops at
// the largest size, centred so the ground stays at the bottom.
TEST_F(CameraZoom, ZoomHoldStopsAtTheLargestSize) {
  Setup();
  Steps(1);
  zoomArea->isPressed = true;
  Steps(3);
  EXPECT_NEAR(Size(), 5.3f, 1e-5);
  Steps(200);
  EXPECT_FLOAT_EQ(Size(), 9);
  EXPECT_FLOAT_EQ(Pos().y, 4);
  // Aiming takes over from the hold.
  trigger->PressAim();
  Steps(1);
  EXPECT_NEAR(Size(), 9 + 1 * 0.06f, 1e-4);
}

// After the throw, once the tool is gone and every Grumo is still, the view
// eases back to size 5 at (0, 0, -10).
TEST_F(CameraZoom, ViewEasesBackToRestAfterTheTool) {
  CGameManager* gm = Setup();
  trigger->PressAim();
  Steps(150);
  trigger->ReleaseAim();
  Steps(1);
  GameObject* tool = gm->savedBullet.get();
  ASSERT_TRUE(tool);
  tool->transform().SetPosition({0, 9});
  Steps(30);
  EXPECT_GT(Size(), 8);
  tool->GetComponent<CBulletCommon>()->DestroyBullet();
  float last = Size();
  for (int n = 0; n < 300; ++n) {
    Steps(1);
    ASSERT_LE(Size(), last);
    ASSERT_NEAR(Size() - Pos().y, 5, 1e-3);
    last = Size();
  }
  // Settled exactly on rest, not forever a little above it.
  EXPECT_EQ(Size(), 5);
  EXPECT_EQ(Pos(), (Vec2{0, 0}));
  EXPECT_EQ(camera->transform().localZ(), -10);
}

// A moving Grumo is followed (the highest one), but not in the stage's first two seconds.
TEST_F(CameraZoom, MovingGrumosAreFollowedAfterTwoSeconds) {
  CGameManager* gm = Setup();
  GameObject* grumo = gm->currentEnemies.at(0).get();
  grumo->transform().SetPosition({0, 9.5f});
  grumo->GetComponent<Rigidbody2D>()->SetVelocity({0.5f, 0});
  Steps(95);
  EXPECT_FALSE(zoom->_enemyMoveCheckStart);
  EXPECT_FLOAT_EQ(Size(), 5);
  Steps(10);
  EXPECT_TRUE(zoom->_enemyMoveCheckStart);
  Steps(150);
  EXPECT_FLOAT_EQ(zoom->changePosY, 4);
  EXPECT_NEAR(Size(), 9, 1e-3);
  grumo->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
  Steps(250);
  EXPECT_NEAR(Size(), 5, 1e-3);
}

// The zoom buttons move the camera a fixed step per frame, whatever the frame
// time, within their limits, keeping the ground at the bottom.
TEST_F(CameraZoom, ZoomButtonsStepPerFrameWithinTheirLimits) {
  cam = camera->GetComponent<Camera>();
  auto* in = e.CreateObject("ZoomIn")->AddComponent<CZoomIn>();
  auto* out = e.CreateObject("ZoomOut")->AddComponent<CZoomOut>();
  in->_zoomSpeed = 0.05f;
  in->_minCameraSize = 4.5f;
  out->_zoomSpeed = 0.25f;
  out->_maxCameraSize = 8;
  struct Case {
    bool zoomOut;
    float frameTime;
    int frames;
    float size;
  };
  for (const Case& c :
       {Case{true, 1.0f / 30, 4, 6}, Case{true, 1.0f / 120, 4, 6}, Case{true, 1.0f / 60, 40, 8},
        Case{false, 1.0f / 30, 6, 4.7f}, Case{false, 1.0f / 120, 6, 4.7f}, Case{false, 1.0f / 60, 40, 4.5f}}) {
    Place(5, 0);
    (c.zoomOut ? out->_buttonClick : in->_buttonClick) = true;
    for (int i = 0; i < c.frames; ++i) e.Tick(c.frameTime);
    (c.zoomOut ? out->_buttonClick : in->_buttonClick) = false;
    e.Tick(c.frameTime);
    EXPECT_NEAR(Size(), c.size, 1e-4) << c.zoomOut << " " << c.frameTime << " x" << c.frames;
    EXPECT_NEAR(Pos().y, c.size - 5, 1e-4);
  }
}

}  // namespace
}  // namespace grumo
