/*
 * Loads sprite files and turns them into ARGB8888 surfaces of a requested pixel size. Find builds
 * a key from the asset root and the sprite path and calls Load on a miss; Load either decodes a
 * PNG into a surface or has ParseSvgHeader split an SVG into root attributes, viewBox and body.
 * Rasterise works from that Source later: it writes a new root tag in front of the SVG body, or
 * stretches the PNG. Sources belong to the map, while surfaces from Rasterise belong to the
 * caller.
 */
#include "engine/render/SpriteLibrary.h"

#include <SDL2/SDL_image.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/content/Assets.h"
#include "engine/core/Log.h"

namespace eng {

SpriteLibrary::Source::~Source() {
  if (png) SDL_FreeSurface(png);
}

SpriteLibrary& SpriteLibrary::Instance() {
  static SpriteLibrary lib;
  return lib;
}

// Destroys the Sources, so pointers handed out by Find are dead afterwards. nextId_ keeps
// counting, so a file loaded again gets a new id and cannot match texture keys made from an old
// one.
void SpriteLibrary::Clear() { sources_.clear(); }

namespace {

// A length attribute in user units; units other than px do not give a pixel size.
std::optional<float> ParseLength(const std::string& v) {
  const char* s = v.c_str();
  char* end = nullptr;
  float f = std::strtof(s, &end);
  if (end == s) return std::nullopt;
  std::string unit(end);
  while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.pop_back();
  // "64px" and "64 " give 64; "50%" and "2em" give nothing, and the caller then falls back to the
  // viewBox.
  if (!unit.empty() && unit != "px") return std::nullopt;
  if (f <= 0) return std::nullopt;
  return f;
}

std::optional<Vec2> ViewBoxSize(const std::string& vb) {
  std::string t = vb;
  for (char& c : t)
    if (c == ',') c = ' ';
  std::istringstream in(t);
  float x, y, w, h;
  // "0,0,24,24" gives 24 x 24 once its commas are spaces; the origin must be present but is not
  // returned.
  if (!(in >> x >> y >> w >> h) || w <= 0 || h <= 0) return std::nullopt;
  return Vec2{w, h};
}

}  // namespace

SvgHeader ParseSvgHeader(const std::string& text) {
  SvgHeader h;
  size_t open = text.find("<svg");
  if (open == std::string::npos) return h.error = "no <svg> root element", h;
  size_t i = open + 4;
  std::optional<float> width, height;
  // Attributes: name="value" or name='value', until the tag closes.
  for (;;) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i >= text.size()) return h.error = "the <svg> tag never closes", h;
    if (text[i] == '>') break;
    // A self-closing root has no body to draw.
    if (text[i] == '/') return h.error = "the <svg> element is empty", h;
    size_t nameStart = i;
    while (i < text.size() && text[i] != '=' && text[i] != '>' && !std::isspace(static_cast<unsigned char>(text[i])))
      ++i;
    std::string name = text.substr(nameStart, i - nameStart);
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i >= text.size() || text[i] != '=') return h.error = "attribute '" + name + "' of <svg> has no value", h;
    ++i;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i >= text.size() || (text[i] != '"' && text[i] != '\''))
      return h.error = "unquoted attribute '" + name + "'", h;
    // The value runs to the same kind of quote that opened it, so a '>' or the other quote inside
    // it does not end the tag.
    char q = text[i++];
    size_t valueEnd = text.find(q, i);
    if (valueEnd == std::string::npos) return h.error = "attribute '" + name + "' never closes", h;
    std::string value = text.substr(i, valueEnd - i);
    i = valueEnd + 1;
    // Rasterise writes its own width, height, viewBox and preserveAspectRatio, so these stay out
    // of otherAttributes; a repeated attribute would make the tag invalid XML.
    if (name == "width") width = ParseLength(value);
    else if (name == "height") height = ParseLength(value);
    else if (name == "viewBox") h.viewBox = value;
    else if (name == "data-content") {
      std::istringstream in(value);
      for (float& v : h.content)
        if (!(in >> v) || v < 0) return h.error = "data-content '" + value + "' is not four insets", h;
    } else if (name != "preserveAspectRatio") h.otherAttributes += " " + name + "=" + q + value + q;
  }
  h.body = text.substr(i + 1);
  auto vb = ViewBoxSize(h.viewBox);
  if (!h.viewBox.empty() && !vb) return h.error = "viewBox '" + h.viewBox + "' is not four numbers", h;
  // Both lengths are needed: a width of 200 alone with the viewBox "0 0 24 24" gives 24 x 24.
  if (width && height) h.size = {*width, *height};
  else if (vb) h.size = *vb;
  else return h.error = "the <svg> element gives neither width and height nor a viewBox", h;
  // Rasterise puts the viewBox in its new tag and slices it for regions, so a file without one
  // gets a box covering its whole size.
  if (h.viewBox.empty()) h.viewBox = "0 0 " + std::to_string(h.size.x) + " " + std::to_string(h.size.y);
  h.ok = true;
  return h;
}

std::unique_ptr<SpriteLibrary::Source> SpriteLibrary::Load(const std::string& spritePath) {
  auto file = Assets::SpriteFile(spritePath);
  if (!file) {
    Log::Info("Sprite '" + spritePath + "': no file sprites/" + spritePath + ".svg or .png in " +
              Assets::Root().string());
    return nullptr;
  }
  auto src = std::make_unique<Source>();
  src->path = spritePath;
  src->file = *file;
  if (file->extension() == ".svg") {
    std::string problem;
    std::optional<std::string> text = Assets::ReadFile(*file, problem);
    if (!text) {
      Log::Info("Sprite '" + spritePath + "': " + file->string() + ": " + problem);
      return nullptr;
    }
    SvgHeader h = ParseSvgHeader(*text);
    if (!h.ok) {
      Log::Info("Sprite '" + spritePath + "': " + file->string() + ": " + h.error);
      return nullptr;
    }
    src->svg = true;
    src->naturalSize = h.size;
    src->svgTagAttributes = std::move(h.otherAttributes);
    src->svgBody = std::move(h.body);
    src->svgViewBox = std::move(h.viewBox);
    std::copy(std::begin(h.content), std::end(h.content), std::begin(src->content));
  } else {
    SDL_Surface* raw = IMG_Load(file->string().c_str());
    if (!raw) {
      Log::Info("Sprite '" + spritePath + "': " + file->string() + ": " + IMG_GetError());
      return nullptr;
    }
    // Rasterise stretches into an ARGB8888 surface, and SDL's soft stretch needs both surfaces in
    // the same format.
    src->png = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!src->png) return nullptr;
    src->naturalSize = {static_cast<float>(src->png->w), static_cast<float>(src->png->h)};
  }
  src->id = nextId_++;
  return src;
}

const SpriteLibrary::Source* SpriteLibrary::Find(const std::string& spritePath) {
  if (spritePath.empty()) return nullptr;
  std::string key = Assets::Root().string();
  // The root is part of the key, so the same path under another asset root gets its own entry.
  key += '\n';
  key += spritePath;
  auto it = sources_.find(key);
  // A null from Load is stored too, so an unusable file is not read or logged again until Clear.
  if (it == sources_.end()) it = sources_.emplace(std::move(key), Load(spritePath)).first;
  return it->second.get();
}

std::optional<Vec2> SpriteLibrary::NaturalSize(const std::string& spritePath) {
  const Source* s = Find(spritePath);
  if (!s) return std::nullopt;
  return s->naturalSize;
}

namespace {

// The part `region` of a raster, as a new surface; frees `whole`.
SDL_Surface* Crop(SDL_Surface* whole, const SDL_Rect& region) {
  if (!whole) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, region.w, region.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (out) {
    // Copies alpha as it stands; blending onto the empty surface would darken translucent pixels.
    SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_NONE);
    SDL_Rect src = region;
    SDL_BlitSurface(whole, &src, out, nullptr);
  }
  SDL_FreeSurface(whole);
  return out;
}

// Ten significant digits; std::to_string stops at six decimals, which could shift the slices of a
// very small viewBox.
std::string Number(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf;
}

}  // namespace

SDL_Surface* SpriteLibrary::Rasterise(const Source& s, int w, int h, const SDL_Rect* region, std::string* error) const {
  if (w <= 0 || h <= 0) return nullptr;
  SDL_Rect part{0, 0, w, h};
  if (region) {
    SDL_Rect whole{0, 0, w, h};
    // A region reaching past the raster is clipped, so the result can be smaller than asked. With
    // no overlap the result is null and no reason is given.
    if (!SDL_IntersectRect(region, &whole, &part)) return nullptr;
  }
  const bool cropped = part.x != 0 || part.y != 0 || part.w != w || part.h != h;
  SDL_Surface* out = nullptr;
  if (s.svg) {
    // Rewrite the root tag so the raster is exactly w x h: the viewBox is
    // stretched over it, which is how a sprite drawn into a rect should look.
    // A part is the matching slice of the viewBox at the same scale, so its
    // pixels are those of the whole raster.
    std::string viewBox = s.svgViewBox;
    if (cropped) {
      std::string vb = s.svgViewBox;
      for (char& c : vb)
        if (c == ',') c = ' ';
      std::istringstream in(vb);
      double x = 0, y = 0, vw = 0, vh = 0;
      in >> x >> y >> vw >> vh;
      // User units per pixel. With viewBox "0 0 100 50" at 200 x 100 both are 0.5, so the part at
      // (64, 0) of 64 x 64 pixels becomes the viewBox "32 0 32 32".
      const double kx = vw / w, ky = vh / h;
      viewBox = Number(x + part.x * kx) + " " + Number(y + part.y * ky) + " " + Number(part.w * kx) + " " +
                Number(part.h * ky);
    }
    const int rw = part.w, rh = part.h;
    std::string text = "<svg" + s.svgTagAttributes + " width=\"" + std::to_string(rw) + "\" height=\"" +
                       std::to_string(rh) + "\" viewBox=\"" + viewBox + "\" preserveAspectRatio=\"none\">" + s.svgBody;
    // The stream reads text in place, so text must outlive it. The SVG loader leaves the stream
    // open, hence the SDL_RWclose before the result is checked.
    SDL_RWops* rwops = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(rwops, rw, rh);
    SDL_RWclose(rwops);
    if (!raw) {
      std::string why = "Sprite '" + s.path + "': " + s.file.string() + " cannot be rasterised: " + IMG_GetError();
      if (error) *error = why;
      else Log::Info(why);
      return nullptr;
    }
    // A raster of another size or format is converted and stretched below to exactly rw x rh.
    if (raw->w == rw && raw->h == rh && raw->format->format == SDL_PIXELFORMAT_ARGB8888) return raw;
    out = SDL_CreateRGBSurfaceWithFormat(0, rw, rh, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!out || !conv) {
      if (out) SDL_FreeSurface(out);
      if (conv) SDL_FreeSurface(conv);
      return nullptr;
    }
    SDL_SetSurfaceBlendMode(conv, SDL_BLENDMODE_NONE);
    SDL_BlitScaled(conv, nullptr, out, nullptr);
    SDL_FreeSurface(conv);
    return out;
  }
  if (!s.png) return nullptr;
  // A PNG is scaled whole and cropped afterwards: stretching the part alone would filter its edges
  // differently, and neighbouring parts would not meet cleanly.
  out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  if (w == s.png->w && h == s.png->h) {
    SDL_SetSurfaceBlendMode(s.png, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(s.png, nullptr, out, nullptr);
  } else {
    SDL_SoftStretchLinear(s.png, nullptr, out, nullptr);
  }
  // Crop frees out, which leaves the caller one surface to free.
  return cropped ? Crop(out, part) : out;
}

}  // namespace eng
