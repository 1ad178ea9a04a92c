#pragma once
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A text broken into lines: at explicit line breaks, and at spaces (or, for a
// word wider than the box, between characters) when a wrap width is given.
struct TextLines {
  std::vector<std::string> lines;
  std::vector<int> widths;
  int width = 0;       // widest line, pixels
  int lineStep = 0;    // distance between baselines
  int lineHeight = 0;  // height of one line
  int height = 0;      // whole block
};

TextLines LayoutText(TTF_Font* font, std::string_view text, int wrapWidth, float lineSpacing = 1.0f);
// Renders the lines in one colour into a new ARGB8888 surface; horizontal
// alignment 0 left, 1 centre, 2 right. Null for an empty block.
SDL_Surface* RenderTextLines(TTF_Font* font, const TextLines& lines, int hAlign, SDL_Color color);

}  // namespace eng
