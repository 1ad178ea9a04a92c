#pragma once
#include <SDL2/SDL_ttf.h>

#include <string>

namespace eng {

// NanumGothic (regular and bold) opened at each pixel size in use. It holds
// Hangul and Latin glyphs, so Korean and English mix in one string.
class Fonts {
 public:
  // Null when the font file cannot be opened (logged once per file).
  static TTF_Font* Get(int pixelSize, bool bold);
  static void SetFiles(std::string regular, std::string bold);
  static void CloseAll();
};

}  // namespace eng
