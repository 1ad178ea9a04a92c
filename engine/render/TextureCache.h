#pragma once
#include <SDL2/SDL.h>

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/SpriteLibrary.h"

namespace eng {

// Textures of one SDL renderer: sprites rasterised at the size they are drawn,
// rendered texts, solid fills and (for the software renderer, where rotating
// per draw is slow) rotated copies. Entries unused for a while are dropped.
class TextureCache {
 public:
  struct Entry {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    long long lastUsed = 0;
    bool opaque = false;   // every pixel fully opaque: copied, not blended
    bool rotated = false;  // a turned copy (kept only briefly)
  };

  TextureCache(SDL_Renderer* renderer, bool software);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  bool software() const { return software_; }

  // The sprite for a w x h draw. Normally rasterised at exactly that size; a
  // sprite whose size keeps changing (a scale animation) is served from
  // coarser size steps and drawn scaled, so it is not rasterised every frame.
  const Entry* Sprite(const SpriteLibrary::Source& src, int w, int h);

  // A sprite drawn larger than the screen is drawn in square tiles of its
  // raster, each rasterised only once it comes into view. TiledSize is the
  // raster size a w x h draw is served from (w x h, or a coarser step while
  // the size keeps changing, as for Sprite); SpriteTile is tile (col, row) of
  // that raster, kTile pixels square or less at the right and bottom edges.
  static constexpr int kTile = 256;
  std::pair<int, int> TiledSize(const SpriteLibrary::Source& src, int w, int h);
  const Entry* SpriteTile(const SpriteLibrary::Source& src, int rasterW, int rasterH, int col, int row);
  // A texture made once per key by `make` (text blocks).
  const Entry* Made(const std::string& key, const std::function<SDL_Surface*()>& make);
  // An opaque-colour block of exactly w x h (blending it is far faster than a
  // blended fill in the software renderer).
  const Entry* Solid(int w, int h, SDL_Color c);
  // src turned by angle (degrees clockwise on screen, quantised) and flipped;
  // null when the renderer cannot make one, and for a sprite that is turning
  // from frame to frame (drawing it turned directly is cheaper then).
  const Entry* Rotated(const std::string& srcKey, const Entry& src, float angle, SDL_RendererFlip flip);

  // The first frame of a scene needs dozens of new rasters. For it a dry
  // pass is drawn first while collecting: Sprite and SpriteTile note what
  // they miss and return null (as do Made and Solid, so nothing is drawn);
  // Prefetch then rasterises what was noted on several threads at once and
  // stores it, so the real pass finds it all made.
  bool prefetchDue() const { return prefetchDue_; }
  void BeginCollect() { collecting_ = true; }
  void Prefetch();

  void EndFrame();
  // The scene changed: once the next frame is drawn, everything it did not
  // use is released.
  void DropUnusedAfterNextFrame() { dropPending_ = prefetchDue_ = true; }
  long long frame() const { return frame_; }
  size_t size() const { return entries_.size(); }
  // Number of rasterisations and text renders so far (benchmarks, tests).
  long long builds() const { return builds_; }
  // Pixels rasterised or rendered so far, and the largest single raster.
  long long builtPixels() const { return builtPixels_; }
  int largestBuild() const { return largestBuild_; }
  static int SizeStep(int px);

  std::string lastKey;  // key of the entry returned last (for Rotated)

 private:
  const Entry* Store(std::string key, SDL_Surface* surface);
  const Entry* Lookup(const std::string& key);
  void Evict(long long olderThan);

  SDL_Renderer* renderer_;
  bool software_;
  std::unordered_map<std::string, Entry> entries_;
  struct Recent {
    long long frame = -100;
    int w = 0, h = 0;
  };
  std::unordered_map<int, Recent> lastMiss_;  // per sprite source
  bool Animating(int srcId, int w, int h);
  std::unordered_map<std::string, long long> tiledSizes_;  // raster sizes drawn in tiles, by last use
  struct RecentAngle {
    long long frame = -100;
    int angle = 0;
  };
  std::unordered_map<std::string, RecentAngle> lastTurn_;  // per source texture
  long long frame_ = 0;
  long long builds_ = 0;
  long long builtPixels_ = 0;
  int largestBuild_ = 0;
  bool dropPending_ = false;
  bool prefetchDue_ = true;
  bool collecting_ = false;
  struct Wanted {
    std::string key;
    const SpriteLibrary::Source* src;
    int w, h;         // the raster's size
    SDL_Rect region;  // all of it, or one tile
  };
  std::vector<Wanted> wanted_;
  std::unordered_map<std::string, SDL_Surface*> prefetched_;  // made, waiting for the draw that wants them
  std::unordered_map<int, Recent> collectMiss_;
  std::unordered_map<std::string, long long> collectTiled_;
  // A raster for `key` (w x h, or the region of it): noted when collecting,
  // else taken from the prefetched ones or made now, and stored.
  const Entry* Build(const std::string& key, const SpriteLibrary::Source& src, int w, int h, SDL_Rect region);
  void DropPrefetched();
};

}  // namespace eng
