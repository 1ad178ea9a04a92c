#include <gtest/gtest.h>

#include "tests/game/stage/StageTestSupport.h"

namespace grumo {
namespace {

class ThrowerWalk : public test::StageFixture {};

// 0.1 per physics step toward where the tool ended (overshooting by less than
// a step), never beyond -2.1..2.1;
// the preview's first dot (the loaded tool) walks along when no cards are used.
TEST_F(ThrowerWalk, StepsTowardTheRemovedToolWithinTheBounds) {
  struct Case {
    float start, bullet;
    std::vector<float> steps;
  };
  CGameManager* gm = BuildManager();
  Frames(1);
  for (const Case& c :
       {Case{1.95f, 3.0f, {2.05f, 2.1f}}, Case{0.0f, -0.25f, {-0.1f, -0.2f, -0.3f}}, Case{-2.0f, -3.0f, {-2.1f}},
        Case{0.5f, 0.5f, {}}, Case{-0.35f, 0.0f, {-0.25f, -0.15f, -0.05f, 0.05f}}}) {
    chick->transform().SetPosition({c.start, -4});
    gm->startChickPosX = c.start;
    gm->bulletPosX = c.bullet;
    gm->chickMoveOn = true;
    std::vector<float> walked;
    for (int i = 0; i < 10 && gm->chickMoveOn; ++i) {
      gm->FixedUpdate(0.02f);
      if (gm->chickMoveOn) walked.push_back(chick->transform().position().x);
    }
    EXPECT_FALSE(gm->chickMoveOn) << c.start << " -> " << c.bullet;
    ASSERT_EQ(walked.size(), c.steps.size()) << c.start << " -> " << c.bullet;
    for (size_t i = 0; i < walked.size(); ++i) EXPECT_NEAR(walked[i], c.steps[i], 1e-4f) << c.start << " step " << i;
    EXPECT_FLOAT_EQ(chick->transform().position().y, -4);
    ASSERT_FALSE(trigger->trajectoryPoints.empty());
    if (!walked.empty()) {
      EXPECT_FLOAT_EQ(trigger->trajectoryPoints[0]->transform().position().x, chick->transform().position().x);
    }
  }
}

}  // namespace
}  // namespace grumo
