#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/Runtime.h"
#include "engine/automation/ScriptDriver.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/SpriteRenderer.h"
#include "game/InstallGame.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScriptCapture.h"

namespace grumo {
using namespace eng;
namespace {

// The shipped lobby and stage scenes: their backdrops reach past every edge of
// the view at every camera size the game uses, so no band of the camera's
// clear colour shows beside them.
class BackdropCoverage : public test::GameRuntimeTest {
 protected:
  void Run(const std::string& script) {
    auto run = Script(script);
    ASSERT_EQ(run.status, 0) << run.err;
  }
  // World rect of a sprite: its centre and world size.
  RectF WorldRect(const std::string& path) {
    GameObject* o = e.FindAny(path);
    EXPECT_TRUE(o) << path;
    if (!o) return {};
    auto* sr = o->GetComponent<SpriteRenderer>();
    EXPECT_TRUE(sr) << path;
    if (!sr) return {};
    Vec2 c = o->transform().position();
    Vec2 s = sr->LocalSize();
    Vec3 scale = o->transform().lossyScale();
    float w = s.x * std::fabs(scale.x), h = s.y * std::fabs(scale.y);
    return {c.x - w / 2, c.y - h / 2, w, h};
  }
  // The view of a camera of half-height `size` centred at (0, y) on the 720 x 1280 screen.
  static RectF View(float size, float y) {
    float half = size * 720.0f / 1280.0f;
    return {-half, y - size, 2 * half, 2 * size};
  }
  static void ExpectCovers(const RectF& outer, const RectF& view, const std::string& what) {
    EXPECT_LE(outer.x, view.x) << what << " left";
    EXPECT_GE(outer.xMax(), view.xMax()) << what << " right";
    EXPECT_LE(outer.y, view.y) << what << " bottom";
    EXPECT_GE(outer.yMax(), view.yMax()) << what << " top";
  }
};

TEST_F(BackdropCoverage, TheLobbyMapFillsTheScreen) {
  Run("load Lobby\nframes 1\n");
  ExpectCovers(WorldRect("Map"), View(6.4f, 0), "lobby map");
}

TEST_F(BackdropCoverage, TheStageBackdropAndGroundFillTheViewFromClosestToWidest) {
  Run("pref set Chapter 1\nload Play\nframes 1\n");
  RectF back = WorldRect("Background");
  RectF left = WorldRect("Ground/Strip0"), mid = WorldRect("Ground/Strip1"), right = WorldRect("Ground/Strip2");
  // The strips join without a gap.
  EXPECT_LE(mid.x, left.xMax());
  EXPECT_LE(right.x, mid.xMax());
  // Zoomed in (size 4), at rest (5) and widest (10), the view's bottom stays at -5.
  for (float size : {4.0f, 5.0f, 10.0f}) {
    RectF view = View(size, size - 5);
    ExpectCovers(back, view, "backdrop at size " + std::to_string(size));
    EXPECT_LE(left.x, view.x) << size;
    EXPECT_GE(right.xMax(), view.xMax()) << size;
  }
}

}  // namespace
}  // namespace grumo
