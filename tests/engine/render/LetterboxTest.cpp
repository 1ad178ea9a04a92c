#include <gtest/gtest.h>

#include "engine/render/Letterbox.h"

namespace eng {
namespace {

struct FitCase {
  float w, h;
  float scale, offsetX, offsetY;
};

class LetterboxFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, CentresTheReferenceScreenAndMapsBothWays) {
  const FitCase c = GetParam();
  Letterbox lb = Letterbox::Fit(c.w, c.h);
  EXPECT_FLOAT_EQ(lb.scale, c.scale);
  EXPECT_FLOAT_EQ(lb.offsetX, c.offsetX);
  EXPECT_FLOAT_EQ(lb.offsetY, c.offsetY);
  // The reference corners land on the viewport corners and come back.
  Vec2 br = lb.ToOutput({720, 1280});
  EXPECT_NEAR(br.x, c.w - c.offsetX, 1e-3);
  EXPECT_NEAR(br.y, c.h - c.offsetY, 1e-3);
  Vec2 back = lb.ToReference(lb.ToOutput({123, 987}));
  EXPECT_NEAR(back.x, 123, 1e-3);
  EXPECT_NEAR(back.y, 987, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Windows, LetterboxFit,
                         ::testing::Values(FitCase{720, 1280, 1, 0, 0},                // exact
                                           FitCase{360, 640, 0.5f, 0, 0},              // half size
                                           FitCase{1920, 1080, 0.84375f, 656.25f, 0},  // landscape: side bars
                                           FitCase{720, 1600, 1, 0, 160},  // tall phone: bars top and bottom
                                           FitCase{1000, 1280, 1, 140, 0}));

TEST(Letterbox, PointsInTheBarsFallOutsideTheReferenceScreen) {
  Letterbox lb = Letterbox::Fit(1920, 1080);
  EXPECT_FALSE(Letterbox::InsideReference(lb.ToReference({100, 500})));   // left bar
  EXPECT_TRUE(Letterbox::InsideReference(lb.ToReference({960, 540})));    // centre
  EXPECT_FALSE(Letterbox::InsideReference(lb.ToReference({1900, 500})));  // right bar
}

}  // namespace
}  // namespace eng
