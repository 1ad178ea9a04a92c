/*
 * Checks how ParseSvgHeader splits SVG text into a natural size, a viewBox, the other root
 * attributes and the body. A table of headers covers sizes taken from width and height, from the
 * viewBox or from neither, and a separate test checks which attributes are kept.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteLibrary.h"

namespace eng {
namespace {

struct HeaderCase {
  const char* svg;
  bool ok;
  float w, h;
};

class SvgHeaderParse : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(SvgHeaderParse, FindsTheNaturalSize) {
  const HeaderCase c = GetParam();
  SvgHeader h = ParseSvgHeader(c.svg);
  ASSERT_EQ(h.ok, c.ok) << h.error;
  // A failed parse must say why. Its size is not looked at, so the zeros in failing rows promise
  // nothing.
  if (!c.ok) {
    EXPECT_FALSE(h.error.empty());
    return;
  }
  EXPECT_FLOAT_EQ(h.size.x, c.w);
  EXPECT_FLOAT_EQ(h.size.y, c.h);
  EXPECT_FALSE(h.viewBox.empty());  // always present so rasters can stretch it
}

// Width and height win over a viewBox: 30px by 40px with a viewBox of 3 by 4 gives 30 by 40.
INSTANTIATE_TEST_SUITE_P(
    Headers, SvgHeaderParse,
    ::testing::Values(HeaderCase{R"(<svg width="200" height="100"><rect/></svg>)", true, 200, 100},
                      HeaderCase{R"(<svg viewBox="0 0 64 32"><rect/></svg>)", true, 64, 32},
                      HeaderCase{R"(<?xml version="1.0"?><svg width='30px' height='40px' viewBox='0,0,3,4'>x</svg>)",
                                 true, 30, 40},
                      // percentages give no pixel size: the viewBox decides
                      HeaderCase{R"(<svg width="100%" height="100%" viewBox="0 0 10 20"></svg>)", true, 10, 20},
                      HeaderCase{R"(<svg><rect/></svg>)", false, 0, 0},
                      HeaderCase{R"(<svg viewBox="0 0 ten 20"></svg>)", false, 0, 0},
                      HeaderCase{R"(<html></html>)", false, 0, 0},
                      HeaderCase{R"(<svg width="10" height="10")", false, 0, 0}));

TEST(SvgHeader, KeepsOtherAttributesAndDropsSizing) {
  SvgHeader h = ParseSvgHeader(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" preserveAspectRatio="xMidYMid" id="a"><g/></svg>)");
  ASSERT_TRUE(h.ok);
  EXPECT_NE(h.otherAttributes.find("xmlns="), std::string::npos);
  EXPECT_NE(h.otherAttributes.find("id="), std::string::npos);
  EXPECT_EQ(h.otherAttributes.find("width"), std::string::npos);
  EXPECT_EQ(h.otherAttributes.find("preserveAspectRatio"), std::string::npos);
  // The body starts right after the root's opening tag and keeps the closing one, so a new opening
  // tag in front makes it whole again.
  EXPECT_EQ(h.body, "<g/></svg>");
}

}  // namespace
}  // namespace eng
