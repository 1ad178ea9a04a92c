/*
 * Checks the camera's mapping between world units and the 720 x 1280 reference screen, and which
 * camera counts as the main one. Each mapping case tests both directions against fixed numbers, so
 * an error that cancels out on a round trip still shows.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace eng {
namespace {

// size is half the visible height in world units: at 5, a unit is 1280 / (2 * 5) = 128 px. World y
// points up and screen y down, so world (0, 5) lands at y = 640 - 5 * 128 = 0.
struct ViewCase {
  Vec2 camPos;
  float size;
  Vec2 world, screen;
};

class CameraMapping : public ::testing::TestWithParam<ViewCase> {};

TEST_P(CameraMapping, WorldAndScreenPointsCorrespond) {
  const ViewCase c = GetParam();
  Engine e;
  GameObject* go = e.CreateObject("Main Camera");
  go->transform().SetPosition(c.camPos);
  auto* cam = go->AddComponent<Camera>();
  cam->SetSize(c.size);
  Vec2 s = cam->WorldToScreen(c.world);
  EXPECT_NEAR(s.x, c.screen.x, 1e-3);
  EXPECT_NEAR(s.y, c.screen.y, 1e-3);
  Vec2 w = cam->ScreenToWorld(c.screen);
  EXPECT_NEAR(w.x, c.world.x, 1e-4);
  EXPECT_NEAR(w.y, c.world.y, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Views, CameraMapping,
                         ::testing::Values(ViewCase{{0, 0}, 5, {0, 0}, {360, 640}},
                                           ViewCase{{0, 0}, 5, {0, 5}, {360, 0}},           // top edge
                                           ViewCase{{0, 0}, 5, {-2.8125f, -5}, {0, 1280}},  // bottom-left
                                           ViewCase{{3, 1}, 10, {3, 1}, {360, 640}},        // follows the camera
                                           ViewCase{{3, 1}, 10, {4, 1}, {424, 640}}));      // 64 px per unit

TEST(Camera, MainPrefersTheTaggedEnabledCamera) {
  Engine e;
  EXPECT_EQ(Camera::main(), nullptr);
  auto* first = e.CreateObject("A")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), first);
  GameObject* tagged = e.CreateObject("B");
  tagged->tag = "MainCamera";
  auto* second = tagged->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), second);
  // Disabling the component and deactivating its object both take a camera out of the choice, so
  // the untagged one steps in and then none is left.
  second->SetEnabled(false);
  EXPECT_EQ(Camera::main(), first);
  first->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace eng
