#pragma once
#include <SDL2/SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace eng {

// Sprite files by sprite path, read once. SVG is kept as text and rasterised
// at whatever pixel size a draw needs; PNG is decoded once and resampled.
class SpriteLibrary {
 public:
  struct Source {
    int id = 0;
    std::string path;
    std::filesystem::path file;
    Vec2 naturalSize;  // the file's own pixel size
    bool svg = false;
    // SVG: the root tag split out so a raster can set its own size.
    std::string svgTagAttributes, svgBody, svgViewBox;
    SDL_Surface* png = nullptr;
    // Where a frame's text may go: insets (left, top, right, bottom) in the
    // file's pixels, from the SVG root's data-content; all 0 when not given.
    float content[4] = {0, 0, 0, 0};
    ~Source();
  };

  static SpriteLibrary& Instance();

  // Null when the sprite cannot be used; the reason is logged once per path.
  const Source* Find(const std::string& spritePath);
  std::optional<Vec2> NaturalSize(const std::string& spritePath);
  // A new ARGB8888 surface of exactly w x h pixels, stretched to fill; the
  // caller frees it. Null (logged) when rasterisation fails. With a region,
  // only that part of the w x h raster (region->w x region->h pixels, the
  // same pixels the whole raster has there).
  // With `error` the reason goes there instead of the log (other threads).
  SDL_Surface* Rasterise(const Source& s, int w, int h, const SDL_Rect* region = nullptr,
                         std::string* error = nullptr) const;
  // Forgets every file (tests that switch asset folders).
  void Clear();

 private:
  std::unique_ptr<Source> Load(const std::string& spritePath);
  std::map<std::string, std::unique_ptr<Source>> sources_;  // by asset root + path; null = unusable
  int nextId_ = 1;
};

// Reads the size and viewBox of an SVG root tag; exposed for tests.
struct SvgHeader {
  bool ok = false;
  Vec2 size;
  std::string viewBox;
  std::string otherAttributes;  // everything but width, height, viewBox, preserveAspectRatio, data-content
  float content[4] = {0, 0, 0, 0};
  std::string body;  // after the root tag's '>'
  std::string error;
};
SvgHeader ParseSvgHeader(const std::string& text);

}  // namespace eng
