/*
 * Checks that Korean and Latin text is measured, broken into lines and drawn with real glyphs.
 * LayoutText turns a font, a string and a width into lines with their widths, and RenderTextLines
 * draws that result to a surface the caller frees.
 */
#include <gtest/gtest.h>

#include "engine/render/Fonts.h"
#include "engine/render/Painter.h"
#include "engine/render/TextLayout.h"

namespace eng {
namespace {

// Counts pixels with alpha above 128, which leaves out the faint edges of strokes. The pitch is in
// bytes and is divided by 4 to step through Uint32 pixels, so the surface must have 32 bits a
// pixel.
int OpaquePixels(SDL_Surface* s) {
  int n = 0;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x], s->format, &r, &g, &b, &a);
      n += a > 128;
    }
  return n;
}

TEST(TextLayout, HangulRendersVisibleGlyphs) {
  TTF_Font* font = Fonts::Get(32, false);
  ASSERT_NE(font, nullptr);
  for (char32_t cp : std::u32string(U"안녕하세요그루모"))
    EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp)) << "missing glyph U+" << std::hex << static_cast<unsigned>(cp);
  // A width of 0 sets no limit, so the text stays on one line.
  TextLines lines = LayoutText(font, "안녕하세요 그루모", 0);
  ASSERT_EQ(lines.lines.size(), 1u);
  EXPECT_GT(lines.width, 100);
  SDL_Surface* s = RenderTextLines(font, lines, 0, {255, 255, 255, 255});
  ASSERT_NE(s, nullptr);
  EXPECT_GT(OpaquePixels(s), 300);  // strokes, not boxes of nothing
  SDL_FreeSurface(s);
}

TEST(TextLayout, KoreanAndEnglishShareOneLine) {
  TextStyle st;
  st.fontSize = 30;
  Vec2 ko = MeasureText("그루모", st), en = MeasureText("Grumo", st), both = MeasureText("그루모 Grumo", st);
  EXPECT_GT(ko.x, 0);
  EXPECT_GT(en.x, 0);
  EXPECT_GT(both.x, ko.x + en.x);  // plus the space
  EXPECT_FLOAT_EQ(both.y, ko.y);   // still one line
}

struct WrapCase {
  const char* text;
  int width;
  // A lower bound, because the exact count depends on the font's glyph widths.
  size_t minLines;
};

class TextWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextWrap, LinesFitTheWidthAndKeepEveryCharacter) {
  const WrapCase c = GetParam();
  TTF_Font* font = Fonts::Get(28, false);
  ASSERT_NE(font, nullptr);
  TextLines t = LayoutText(font, c.text, c.width);
  EXPECT_GE(t.lines.size(), c.minLines);
  std::string joined;
  for (size_t i = 0; i < t.lines.size(); ++i) {
    EXPECT_LE(t.widths[i], c.width) << "line '" << t.lines[i] << "'";
    joined += t.lines[i];
  }
  // Spaces and newlines are left out on both sides, since a line break may swallow them. Every
  // other byte must come through in order.
  std::string expected;
  for (const char* p = c.text; *p; ++p)
    if (*p != ' ' && *p != '\n') expected += *p;
  std::string got;
  for (char ch : joined)
    if (ch != ' ') got += ch;
  EXPECT_EQ(got, expected);
  // Four lines, for example, take three steps plus the height of the last line.
  EXPECT_EQ(t.height, t.lineStep * static_cast<int>(t.lines.size() - 1) + t.lineHeight);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextWrap,
                         ::testing::Values(WrapCase{"재료를 모아서 요리를 만들면 경험치를 얻습니다 and levels go up",
                                                    240, 3},
                                           WrapCase{"first line\nsecond line\n\nfourth", 1000, 4},
                                           // one word wider than the box breaks between characters
                                           WrapCase{"가나다라마바사아자차카타파하가나다라마바사", 150, 3},
                                           WrapCase{"Supercalifragilisticexpialidocious", 120, 3}));

}  // namespace
}  // namespace eng
