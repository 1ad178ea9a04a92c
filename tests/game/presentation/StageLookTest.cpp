/*
 * Plays every shipped stage file for one frame and inspects the objects it created. A first pass
 * over them gathers the decorations, the lowest sorting order among the pictures of objects with
 * colliders, and the rectangles of the Grumos. A second pass holds each decoration against those
 * results, so the gathering has to be complete before any check. The final count makes sure the
 * test did not pass by finding no decoration at all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/GameTest.h"

namespace grumo {
namespace {

using namespace eng;

// A place's decorations are scenery only: drawn behind every piece of the stage,
// without a body, and never behind a Grumo as the stage opens, so each Grumo
// stands out against its place.
class StageLook : public test::GameRuntimeTest {
 protected:
  // Takes the position as the centre. A picture of size 2 by 1 at (4, 3) with scale (-1.5, 1)
  // gives x 2.5, y 2.5, w 3, h 1; without fabs a mirrored picture would get a negative width.
  static RectF WorldRect(const SpriteRenderer* sr) {
    const Transform& t = sr->gameObject()->transform();
    Vec2 c = t.position(), s = sr->LocalSize();
    Vec3 scale = t.lossyScale();
    float w = s.x * std::fabs(scale.x), h = s.y * std::fabs(scale.y);
    return {c.x - w / 2, c.y - h / 2, w, h};
  }
  // The comparisons are strict, so rectangles that merely share an edge, such as 0 to 2 and 2 to
  // 4, do not overlap.
  static bool Overlap(const RectF& a, const RectF& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
  }
  // "Deco1" and "Deco12" match, "Deco" and "Decor" do not. The cast is needed because isdigit is
  // undefined for negative char values.
  static bool IsDeco(const GameObject* o) {
    return o->name.rfind("Deco", 0) == 0 && o->name.size() > 4 && std::isdigit(static_cast<unsigned char>(o->name[4]));
  }
};

TEST_F(StageLook, DecorationsStayBehindThePiecesWithoutBodiesAndClearOfTheGrumos) {
  const std::vector<std::filesystem::path> stages = test::ShippedStageFiles();
  ASSERT_FALSE(stages.empty());
  int decorated = 0;
  for (const auto& file : stages) {
    SCOPED_TRACE(file.string());
    auto run = Script("play \"" + file.string() + "\"\nframes 1\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string root = file.stem().string() + "/";
    std::vector<const GameObject*> decos;
    std::vector<RectF> grumos;
    // Starts at the top so that a stage without pieces sets no limit.
    int lowestPiece = INT_MAX;
    for (GameObject* o : e.Objects()) {
      // Objects outside the stage's own root, and inactive ones, take no part.
      if (o->Path().rfind(root, 0) != 0 || !o->activeInHierarchy()) continue;
      if (IsDeco(o)) decos.push_back(o);
      if (o->GetComponent<Collider2D>()) {  // a piece of play: every picture it carries
        std::vector<SpriteRenderer*> pictures;
        // A picture below two colliders is met twice, which changes neither the minimum nor the
        // overlap result.
        o->GetComponentsInChildren<SpriteRenderer>(pictures);
        for (const SpriteRenderer* sr : pictures) {
          lowestPiece = std::min(lowestPiece, sr->sortingOrder());
          if (o->tag == "Grumo") grumos.push_back(WorldRect(sr));
        }
      }
    }
    if (!decos.empty()) ++decorated;
    for (const GameObject* d : decos) {
      SCOPED_TRACE(d->Path());
      EXPECT_FALSE(d->GetComponentInChildren<Collider2D>()) << "a decoration has no collider";
      EXPECT_FALSE(d->GetComponentInChildren<Rigidbody2D>()) << "nor a body";
      const SpriteRenderer* sr = d->GetComponent<SpriteRenderer>();
      ASSERT_TRUE(sr);
      EXPECT_LT(sr->sortingOrder(), lowestPiece) << "drawn behind every piece";
      for (const RectF& g : grumos) EXPECT_FALSE(Overlap(WorldRect(sr), g)) << "behind a Grumo";
    }
  }
  EXPECT_GT(decorated, 0) << "the places' stages carry decorations";
}

}  // namespace
}  // namespace grumo
