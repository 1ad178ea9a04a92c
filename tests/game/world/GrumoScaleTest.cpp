#include "WorldScene.h"
#include "game/world/CGrumoScale.h"

namespace grumo::world_test {
namespace {

using GrumoScaleTest = WorldTest;

TEST_F(GrumoScaleTest, StepsPerFrameUntilTheFirstStepThatReachesTheTarget) {
  struct Case {
    float from, target;
    int frames;   // frames until it stops changing
    float final;  // the scale it stops at
  } cases[] = {
      {1, 0.5f, 51, 0.49f},  // 0.01 down per frame; the test comes before the step
      {1, 2, 201, 2.005f},   // 0.005 up per frame
      {2, 1.5f, 0, 2},       // a target above 1 only grows: a larger Grumo keeps its size
      {0.5f, 1, 0, 0.5f},    // a target of 1 or less only shrinks
      {1, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.target);
    GameObject* g = Grumo("G", {0, 0});
    g->transform().SetLocalScale({c.from, c.from});
    auto* scale = g->GetComponent<CGrumoScale>();
    scale->ChangeScaleOn(c.target);
    int changes = 0;
    float last = c.from;
    for (int i = 0; i < 400; ++i) {
      Frames(1);
      float now = g->transform().localScale().x;
      if (now != last) {
        ++changes;
        EXPECT_EQ(changes, i + 1) << "one step every frame, without pause";
      }
      last = now;
    }
    EXPECT_EQ(changes, c.frames);
    EXPECT_NEAR(last, c.final, 1e-3f);
    EXPECT_EQ(g->transform().localScale().y, last) << "both axes";
    if (c.frames > 0) {
      EXPECT_EQ(scale->currentScaleVector, Vec3(last, last, 0));
    }
    engine->DestroyImmediate(g);
  }
}

}  // namespace
}  // namespace grumo::world_test
