/*
 * Checks aiming from the pointer to the thrown tool: pointer x becomes a direction, the direction
 * and power become a row of preview dots, and releasing builds the tool. The first two tests call
 * the calculations directly, while the fixture tests run the whole chain on a built stage. There
 * the order is load a tool, place the pointer, press, run a frame, release. The frame matters
 * because the direction and the dots are updated in it, not in the press.
 */
#include <gtest/gtest.h>

#include "engine/content/TemplateFields.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer2D.h"
#include "engine/ui/UiSystem.h"
#include "game/tools/CBulletCommon.h"
#include "tests/game/stage/StageTestSupport.h"

namespace grumo {
namespace {

TEST(AimDirection, PointerXPicksAPointOnTheAimingCircle) {
  Engine e;
  auto* shot = e.CreateObject("Chick")->AddComponent<CInputShot>();
  struct Case {
    float x;
    Vec2 dir;
    float circleY;
  };
  // The circle has radius 4.5. For x = 2.7 the direction is 2.7 / 4.5 = 0.6 across and sqrt(1 -
  // 0.36) = 0.8 up, which puts the point at height 4.5 * 0.8 = 3.6. An x of -6 lies outside the
  // circle and is held at its edge, giving (-1, 0) instead of the root of a negative number.
  for (const Case& c : {Case{0, {0, 1}, 4.5f}, Case{2.7f, {0.6f, 0.8f}, 3.6f}, Case{-2.7f, {-0.6f, 0.8f}, 3.6f},
                        Case{4.5f, {1, 0}, 0}, Case{-6, {-1, 0}, 0}}) {
    shot->ShotDirAt(c.x);
    EXPECT_NEAR(shot->_shotDir.x, c.dir.x, 1e-5f) << c.x;
    EXPECT_NEAR(shot->_shotDir.y, c.dir.y, 1e-5f) << c.x;
    EXPECT_NEAR(shot->virtualPosY, c.circleY, 1e-4f) << c.x;
  }
}

// Dot i sits where the tool is after 0.1 i seconds: 15 dots cover 1.4 s.
TEST(TrajectoryPreview, DotsFollowTheBallisticPath) {
  const Vec2 v{6, 8};
  auto bent = CInputShotTrigger::TrajectoryOffsets(v, 9.81f, 15);
  auto straight = CInputShotTrigger::TrajectoryOffsets(v, 0, 15);
  ASSERT_EQ(bent.size(), 15u);
  EXPECT_EQ(bent[0], Vec2(0, 0));
  // Starts at 1 because dot 0 has offset (0, 0), and the slope check below would divide zero by
  // zero.
  for (size_t i = 1; i < bent.size(); ++i) {
    float t = 0.1f * static_cast<float>(i);
    EXPECT_NEAR(bent[i].x, 6 * t, 1e-4f) << i;
    EXPECT_NEAR(bent[i].y, 8 * t - 0.5f * 9.81f * t * t, 1e-4f) << i;
    EXPECT_NEAR(straight[i].y / straight[i].x, 8.0f / 6.0f, 1e-5f) << i;
  }
  // At 1.4 s the rise is 11.2 and the fall about 9.61, so the last dot is still about 1.59 above
  // the launch point.
  EXPECT_NEAR(bent[14].y, 8 * 1.4f - 0.5f * 9.81f * 1.96f, 1e-3f);
}

class Aiming : public test::StageFixture {
 protected:
  void SetUp() override {
    GameObject* cam = e.CreateObject("Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    gm = BuildManager();
    Frames(1);
  }
  // The finger's place without pressing (the touch area takes the press).
  void PointAt(float worldX) { e.EnsureSubsystem<UiSystem>().DragWorld({worldX, 0}); }
  // The first renderer found decides for the whole dot, and a dot without a renderer counts as
  // hidden.
  static bool Shown(GameObject* dot) {
    std::vector<Renderer2D*> r;
    dot->GetComponentsInChildren(r, true);
    return !r.empty() && r[0]->enabled();
  }
  TemplateRef Tool(const std::string& path) { return {path, Template::Load(path)}; }
  CGameManager* gm = nullptr;
};

TEST_F(Aiming, LoadingShowsTheToolOnTheFirstDotOnlyUntilThePress) {
  ASSERT_EQ(trigger->trajectoryPoints.size(), 15u);
  EXPECT_TRUE(Shown(trigger->trajectoryPoints[0].get()));
  for (size_t i = 1; i < 15; ++i) EXPECT_FALSE(Shown(trigger->trajectoryPoints[i].get())) << i;
  PointAt(2.7f);
  trigger->PressAim();
  Frames(1);
  Vec2 launch = shot->_shotPos->transform().position();
  for (size_t i = 0; i < 15; ++i) EXPECT_TRUE(Shown(trigger->trajectoryPoints[i].get())) << i;
  Vec2 last = trigger->trajectoryPoints[14]->transform().position() - launch;
  // Pointer x 2.7 aims along (0.6, 0.8), so the last dot is 0.6 * 10 * 1.4 = 8.4 to the side.
  EXPECT_NEAR(last.x, 0.6f * 10 * 1.4f, 1e-3f);  // level-1 power 10
  EXPECT_NEAR(last.y, 0.8f * 10 * 1.4f - 0.5f * 9.81f * 1.96f, 1e-3f);
  trigger->ReleaseAim();
  Frames(1);
  EXPECT_TRUE(trigger->trajectoryPoints.empty());
  EXPECT_EQ(e.Find("Dot"), nullptr);
}

// The preview and the flight take the same level power.
TEST_F(Aiming, LevelPowerIsThePowerOfThePreviewAndOfTheToolBuilt) {
  // Set before loading, since the power is read back from the manager right after LoadBullet.
  // Level 3 gives 11, which cannot be mistaken for the 10 of level 1.
  PlayerPrefs::SetInt("gdToolLevel1", 3);
  gm->LoadBullet(Tool("templates/Test/Stone"));
  EXPECT_FLOAT_EQ(gm->loadedBulletThrowPower, 11);
  trigger->PressAim();
  Frames(1);
  trigger->ReleaseAim();
  GameObject* built = shot->lastShot.get();
  ASSERT_TRUE(built);
  EXPECT_FLOAT_EQ(built->GetComponent<CBulletCommon>()->_throwPower, 11);
  // A tool without a level table keeps its own power.
  gm->LoadBullet(Tool("templates/Test/Straight"));
  EXPECT_FLOAT_EQ(gm->loadedBulletThrowPower, 7.5f);
}

TEST_F(Aiming, ToolWithoutGravityPreviewsAStraightLine) {
  gm->LoadBullet(Tool("templates/Test/Straight"));
  EXPECT_FALSE(trigger->gravity);
  ASSERT_EQ(trigger->trajectoryPoints.size(), 15u);  // the dots of the first load went with it
  PointAt(-2.7f);
  trigger->PressAim();
  Frames(1);
  Vec2 launch = shot->_shotPos->transform().position();
  for (size_t i = 1; i < 15; ++i) {
    Vec2 d = trigger->trajectoryPoints[i]->transform().position() - launch;
    // The slope is the same for each dot, 0.8 / -0.6, about -1.33; any pull downwards would change
    // it from dot to dot. Dot 0 is left out because it sits on the launch point.
    EXPECT_NEAR(d.y / d.x, -0.8f / 0.6f, 1e-4f) << i;
  }
}

// Tool 16 falls from height 12 at the finger's x, kept within -2.2..2.2.
TEST_F(Aiming, StoneStatueDropsFromAboveAtTheClampedX) {
  gm->LoadBullet(Tool("templates/Test/Statue"));
  PointAt(3.5f);
  trigger->PressAim();
  EXPECT_TRUE(trigger->dropBullet);
  EXPECT_TRUE(shot->dropBulletCheck);
  Frames(1);
  EXPECT_FLOAT_EQ(trigger->lastMousePositionX, 2.2f);
  Vec2 first = trigger->trajectoryPoints[0]->transform().position();
  EXPECT_FLOAT_EQ(first.x, 2.2f);
  EXPECT_FLOAT_EQ(first.y, 12);
  trigger->ReleaseAim();
  GameObject* statue = shot->lastShot.get();
  ASSERT_TRUE(statue);
  // The statue is built exactly where the first preview dot stood, not at the launch point and not
  // at the raw pointer x of 3.5.
  EXPECT_EQ(statue->transform().position(), Vec2(2.2f, 12));
  EXPECT_EQ(shot->shotPosion, Vec3(2.2f, 12, 0));
}

// Whether a tool is dropped comes from its template's `_dropped`, not from its index.
TEST_F(Aiming, DroppingIsAFieldOfTheToolTemplate) {
  struct Case {
    const char* tool;
    bool dropped;
  };
  // The dropped tools come first, so the later cases also prove that both flags go back to false
  // when a thrown tool follows.
  for (const Case& c : {Case{"templates/Test/Statue", true}, Case{"templates/Test/DroppedBall", true},
                        Case{"templates/Test/ThrownStatue", false}, Case{"templates/Test/Stone", false}}) {
    gm->LoadBullet(Tool(c.tool));
    EXPECT_EQ(trigger->dropBullet, c.dropped) << c.tool;
    trigger->PressAim();
    EXPECT_EQ(shot->dropBulletCheck, c.dropped) << c.tool;
    // Ends the press by hand instead of releasing, so no tool is built and the next round can load
    // another one straight away.
    trigger->isPressed = false;
  }
}

// The direction is only recomputed in the frame update: a press and release
// in one frame throw along the aim of the previous throw.
TEST_F(Aiming, PressAndReleaseInOneFrameKeepTheLastDirection) {
  PointAt(2.7f);
  trigger->PressAim();
  Frames(1);
  trigger->ReleaseAim();
  GameObject* first = shot->lastShot.get();
  ASSERT_TRUE(first);
  // The first tool has to be gone and a frame has to pass before the touch area is active again,
  // which the second press depends on.
  first->GetComponent<CBulletCommon>()->DestroyBullet();
  Frames(1);
  ASSERT_TRUE(area->activeSelf());
  PointAt(-2.7f);
  trigger->PressAim();
  trigger->ReleaseAim();
  Frames(2);
  GameObject* second = shot->lastShot.get();
  ASSERT_TRUE(second);
  Vec2 v = second->GetComponent<Rigidbody2D>()->velocity();
  // (6, 8) is the earlier direction (0.6, 0.8) times power 10. Had the new pointer place been
  // used, x would be -6.
  EXPECT_NEAR(v.x, 6, 1e-3f);
  EXPECT_NEAR(v.y, 8, 1e-3f);
}

TEST_F(Aiming, PressingRemovesEveryCardOnShow) {
  // These objects have a tag and no card component, and no card manager knows them, so the removal
  // must go by the tag.
  for (int i = 0; i < 3; ++i) e.CreateObject("Card" + std::to_string(i))->tag = "Card";
  trigger->PressAim();
  Frames(1);
  EXPECT_EQ(CountTagged("Card"), 0);
  EXPECT_TRUE(trigger->isPressed);
}

}  // namespace
}  // namespace grumo
