/*
 * Breaks text into lines that fit a pixel width and draws those lines into one surface. LayoutText
 * splits at newlines, wraps each paragraph by measuring growing candidates, and records the widths
 * and heights; RenderTextLines then needs the same font, because it places lines by those numbers.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

int Measure(TTF_Font* font, const std::string& s) {
  if (s.empty()) return 0;
  int w = 0, h = 0;
  TTF_SizeUTF8(font, s.c_str(), &w, &h);
  return w;
}

// Bytes in a character, judged by its first byte: 0xC3 gives 2, 0xE2 gives 3. A stray continuation
// byte counts as 1, so SplitWord still moves forward.
size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

// Breaks one over-wide word between characters; the last piece stays open.
void SplitWord(TTF_Font* font, const std::string& word, int wrapWidth, std::vector<std::string>& out,
               std::string& rest) {
  std::string cur;
  for (size_t i = 0; i < word.size();) {
    // The clamp keeps a sequence cut off at the end of the word inside the string.
    size_t n = std::min(Utf8Length(static_cast<unsigned char>(word[i])), word.size() - i);
    std::string next = cur + word.substr(i, n);
    // A character wider than the box still gets a line of its own, as cur must hold something
    // before it is pushed.
    if (!cur.empty() && Measure(font, next) > wrapWidth) {
      out.push_back(cur);
      cur = word.substr(i, n);
    } else {
      cur = std::move(next);
    }
    i += n;
  }
  rest = cur;
}

void WrapParagraph(TTF_Font* font, std::string_view para, int wrapWidth, std::vector<std::string>& out) {
  if (wrapWidth <= 0 || Measure(font, std::string(para)) <= wrapWidth) {
    out.emplace_back(para);
    return;
  }
  std::string line;
  size_t i = 0;
  // Running up to and including size() lets a trailing space yield one last empty word.
  while (i <= para.size()) {
    size_t sp = para.find(' ', i);
    if (sp == std::string_view::npos) sp = para.size();
    std::string word(para.substr(i, sp - i));
    std::string candidate = line.empty() ? word : line + " " + word;
    if (Measure(font, candidate) <= wrapWidth) {
      line = std::move(candidate);
    } else {
      if (!line.empty()) out.push_back(line);
      // The tail of a split word stays in line, so the next word can follow it.
      if (Measure(font, word) > wrapWidth) SplitWord(font, word, wrapWidth, out, line);
      else line = word;
    }
    i = sp + 1;
  }
  out.push_back(line);
}

}  // namespace

TextLines LayoutText(TTF_Font* font, std::string_view text, int wrapWidth, float lineSpacing) {
  TextLines t;
  if (!font) return t;
  size_t start = 0;
  for (;;) {
    size_t nl = text.find('\n', start);
    std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    // Accepts Windows line ends.
    if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
    WrapParagraph(font, para, wrapWidth, t.lines);
    // Checked after wrapping, so "a\n" gives two lines, the second one empty.
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  for (auto& l : t.lines) {
    t.widths.push_back(Measure(font, l));
    t.width = std::max(t.width, t.widths.back());
  }
  t.lineHeight = TTF_FontHeight(font);
  t.lineStep = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * lineSpacing)));
  // Three lines with a step of 20 and a height of 24 take 2 * 20 + 24 = 64 pixels.
  t.height = t.lines.empty() ? 0 : t.lineStep * static_cast<int>(t.lines.size() - 1) + t.lineHeight;
  return t;
}

SDL_Surface* RenderTextLines(TTF_Font* font, const TextLines& t, int hAlign, SDL_Color color) {
  if (!font || t.width <= 0 || t.height <= 0) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, t.width, t.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  // Clear pixels carry the text colour, so filtering does not bleed black into glyph edges.
  SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, color.r, color.g, color.b, 0));
  for (size_t i = 0; i < t.lines.size(); ++i) {
    if (t.lines[i].empty()) continue;
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, t.lines[i].c_str(), color);
    if (!line) continue;
    int x = hAlign == 0 ? 0 : hAlign == 1 ? (t.width - line->w) / 2 : t.width - line->w;
    SDL_Rect dst{x, static_cast<int>(i) * t.lineStep, line->w, line->h};
    SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(line, nullptr, out, &dst);
    SDL_FreeSurface(line);
  }
  return out;
}

}  // namespace eng
