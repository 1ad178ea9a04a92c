/*
 * Keeps textures for sprites, tiles, solid fills, turned copies and caller-made surfaces under
 * string keys, each stamped with the frame that last used it. While collecting_ is set, a dry pass
 * runs the same size decisions but Build just lists the missing rasters. Prefetch then rasterises
 * that list on several threads, and in the real pass Build takes the finished surfaces and Store
 * uploads them. EndFrame must follow the drawing: it frees unused prefetched surfaces, advances
 * the frame count and evicts old entries.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <future>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Threads.h"

namespace eng {

namespace {
constexpr long long kKeepFrames = 240;  // unused this long: dropped
constexpr long long kResizeWindow = 8;  // two sizes this close together: animating
// Turned copies go sooner, as one sprite can have a copy for each half degree.
constexpr long long kKeepTurnedFrames = 30;
// Above this count EndFrame drops the less recently used entries, whatever their age.
constexpr size_t kMaxEntries = 6000;

bool FullyOpaque(SDL_Surface* s) {
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  for (int y = 0; y < s->h; ++y) {
    // Rows are found through pitch, since SDL may pad them beyond w pixels.
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 0xFF) return false;
  }
  return true;
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, bool software) : renderer_(renderer), software_(software) {}

// The renderer has to outlive the cache, because destroying it takes its textures with it.
TextureCache::~TextureCache() {
  DropPrefetched();
  for (auto& [_, e] : entries_)
    if (e.tex) SDL_DestroyTexture(e.tex);
}

// Rounds a size up to a quarter of the power of two at or below it, so a changing size reuses a
// few rasters. For 100 the power is 64 and the step 16, giving 112; the sizes 97 to 112 share that
// result. Sizes up to 16 stay exact.
int TextureCache::SizeStep(int px) {
  if (px <= 16) return px;
  int p = 1;
  while (p * 2 <= px) p *= 2;
  int step = p / 4;
  return (px + step - 1) / step * step;
}

const TextureCache::Entry* TextureCache::Lookup(const std::string& key) {
  // In a dry pass nothing is returned and no entry is marked as used.
  if (collecting_) return nullptr;
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  it->second.lastUsed = frame_;
  lastKey = key;
  // An entry without a texture records a failed build: callers that find the key get null here
  // instead of building again each frame.
  return it->second.tex ? &it->second : nullptr;
}

// Takes ownership of surface and frees it after the upload. A null surface is stored as well, as
// an entry without a texture.
const TextureCache::Entry* TextureCache::Store(std::string key, SDL_Surface* surface) {
  Entry e;
  e.lastUsed = frame_;
  if (surface) {
    e.opaque = FullyOpaque(surface);
    e.tex = SDL_CreateTextureFromSurface(renderer_, surface);
    e.w = surface->w;
    e.h = surface->h;
    builtPixels_ += static_cast<long long>(e.w) * e.h;
    largestBuild_ = std::max(largestBuild_, e.w * e.h);
    SDL_FreeSurface(surface);
    if (e.tex) SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
  }
  ++builds_;
  lastKey = key;
  auto& slot = entries_[std::move(key)];
  if (slot.tex) SDL_DestroyTexture(slot.tex);
  slot = e;
  return slot.tex ? &slot : nullptr;
}

const TextureCache::Entry* TextureCache::Sprite(const SpriteLibrary::Source& src, int w, int h) {
  if (w <= 0 || h <= 0) return nullptr;
  char key[48];
  std::snprintf(key, sizeof key, "S%d:%dx%d", src.id, w, h);
  // An exact size already built wins, even while the sprite is changing size.
  if (auto it = entries_.find(key); it != entries_.end()) return Lookup(key);
  // Asked after a miss on the exact size. Once the size holds still, the next call sees the same
  // size as the last miss and builds the exact raster.
  if (Animating(src.id, w, h)) {
    int bw = SizeStep(w), bh = SizeStep(h);
    std::snprintf(key, sizeof key, "S%d:%dx%d", src.id, bw, bh);
    if (auto it = entries_.find(key); it != entries_.end()) return Lookup(key);
    return Build(key, src, bw, bh, {0, 0, bw, bh});
  }
  return Build(key, src, w, h, {0, 0, w, h});
}

// w and h describe the whole raster, region the part wanted. When collecting, the request keeps a
// pointer to src, so the Source must stay alive until Prefetch has run.
const TextureCache::Entry* TextureCache::Build(const std::string& key, const SpriteLibrary::Source& src, int w, int h,
                                               SDL_Rect region) {
  if (collecting_) {
    wanted_.push_back({key, &src, w, h, region});
    return nullptr;
  }
  auto made = prefetched_.find(key);
  if (made != prefetched_.end()) {
    SDL_Surface* surface = made->second;
    // Removed before Store frees the surface, or DropPrefetched would free it a second time.
    prefetched_.erase(made);
    return Store(key, surface);
  }
  const bool whole = region.x == 0 && region.y == 0 && region.w == w && region.h == h;
  return Store(key, SpriteLibrary::Instance().Rasterise(src, w, h, whole ? nullptr : &region));
}

bool TextureCache::Animating(int srcId, int w, int h) {
  // A dry pass plays the same decisions on a copy, so the real pass that
  // follows decides exactly as it would have without one.
  Recent* r = nullptr;
  if (collecting_) {
    auto it = collectMiss_.find(srcId);
    if (it == collectMiss_.end()) it = collectMiss_.emplace(srcId, lastMiss_[srcId]).first;
    r = &it->second;
  } else {
    r = &lastMiss_[srcId];
  }
  // A miss at 100 x 50 in frame 10 and one at 104 x 52 in frame 13 count as animating; with the
  // second in frame 19 the gap is 9 and they do not.
  bool animating = frame_ - r->frame <= kResizeWindow && (r->w != w || r->h != h);
  *r = {frame_, w, h};
  return animating;
}

// Chooses one raster size for a whole tiled draw. Asking Animating for each tile would split the
// draw: it remembers the size it was just given, so the first tile would get the stepped size and
// the next the exact one.
std::pair<int, int> TextureCache::TiledSize(const SpriteLibrary::Source& src, int w, int h) {
  auto& sizes = collecting_ ? collectTiled_ : tiledSizes_;
  // The dry pass works on a copy, so sizes it picks do not count as known in the real pass.
  if (collecting_ && collectTiled_.empty()) collectTiled_ = tiledSizes_;
  char key[48];
  std::snprintf(key, sizeof key, "Z%d:%dx%d", src.id, w, h);
  if (auto it = sizes.find(key); it != sizes.end()) {
    it->second = frame_;
    return {w, h};
  }
  if (Animating(src.id, w, h)) {
    int bw = SizeStep(w), bh = SizeStep(h);
    std::snprintf(key, sizeof key, "Z%d:%dx%d", src.id, bw, bh);
    sizes[key] = frame_;
    return {bw, bh};
  }
  sizes[key] = frame_;
  return {w, h};
}

const TextureCache::Entry* TextureCache::SpriteTile(const SpriteLibrary::Source& src, int rasterW, int rasterH, int col,
                                                    int row) {
  char key[64];
  std::snprintf(key, sizeof key, "S%d:%dx%d#%d,%d", src.id, rasterW, rasterH, col, row);
  if (entries_.count(key)) return Lookup(key);
  SDL_Rect region{col * kTile, row * kTile, kTile, kTile};
  // The last column and row take what is left of the raster; a tile wholly outside it ends up with
  // no size and gives null.
  region.w = std::min(kTile, rasterW - region.x);
  region.h = std::min(kTile, rasterH - region.y);
  if (region.w <= 0 || region.h <= 0) return nullptr;
  return Build(key, src, rasterW, rasterH, region);
}

// make runs on a miss, and its surface passes to Store, which frees it. Keys share one map with
// the "S", "F" and "R" keys built here, so a caller's key must not look like those.
const TextureCache::Entry* TextureCache::Made(const std::string& key, const std::function<SDL_Surface*()>& make) {
  if (collecting_) return nullptr;
  if (entries_.count(key)) return Lookup(key);
  return Store(key, make());
}

const TextureCache::Entry* TextureCache::Solid(int w, int h, SDL_Color c) {
  if (w <= 0 || h <= 0 || collecting_) return nullptr;
  char key[64];
  // Size and colour are the whole identity: an opaque orange of 64 x 64 is "F64x64:ff8000ff".
  std::snprintf(key, sizeof key, "F%dx%d:%02x%02x%02x%02x", w, h, c.r, c.g, c.b, c.a);
  if (entries_.count(key)) return Lookup(key);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s) SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
  return Store(key, s);
}

// Draws the source turned into a texture of its own. Null means that the angle is still changing
// or that no target texture could be created.
const TextureCache::Entry* TextureCache::Rotated(const std::string& srcKey, const Entry& src, float angle,
                                                 SDL_RendererFlip flip) {
  // Half-degree steps: finer than a pixel at the edge of any sprite we draw.
  int q = static_cast<int>(std::lround(angle * 2)) % 720;
  // The remainder keeps the sign: -45 degrees gives -90, which becomes 630, or 315 degrees.
  if (q < 0) q += 720;
  std::string key = "R" + srcKey + ":" + std::to_string(q) + ":" + std::to_string(static_cast<int>(flip));
  if (entries_.count(key)) return Lookup(key);
  RecentAngle& recent = lastTurn_[srcKey];
  // A sprite that keeps turning would need a new texture at almost every step, so a copy is built
  // once the angle repeats or the last request is more than kResizeWindow frames old.
  bool turning = frame_ - recent.frame <= kResizeWindow && recent.angle != q;
  recent = {frame_, q};
  if (turning) return nullptr;
  double a = q * 0.5;
  double rad = a * kPi / 180.0;
  double c = std::fabs(std::cos(rad)), s = std::fabs(std::sin(rad));
  // The box that holds the turned sprite, plus a pixel on each side for smoothed edges. 100 x 50
  // at 45 degrees needs 106.07 both ways, so the target is 109 x 109.
  int bw = static_cast<int>(std::ceil(src.w * c + src.h * s)) + 2;
  int bh = static_cast<int>(std::ceil(src.w * s + src.h * c)) + 2;
  SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, bw, bh);
  if (!target) return nullptr;
  // The caller may be drawing into a target of its own, so it is put back below.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, target);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_BlendMode mode;
  SDL_GetTextureBlendMode(src.tex, &mode);
  SDL_ScaleMode scale;
  SDL_GetTextureScaleMode(src.tex, &scale);
  // Copies alpha unblended into the cleared target; otherwise it would be applied here and again
  // when the copy is drawn. The source's own modes are restored afterwards, as its texture stays
  // in use.
  SDL_SetTextureBlendMode(src.tex, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(src.tex, SDL_ScaleModeLinear);
  SDL_Rect dst{(bw - src.w) / 2, (bh - src.h) / 2, src.w, src.h};
  SDL_RenderCopyEx(renderer_, src.tex, nullptr, &dst, a, nullptr, flip);
  SDL_SetTextureBlendMode(src.tex, mode);
  SDL_SetTextureScaleMode(src.tex, scale);
  SDL_SetRenderTarget(renderer_, previous);
  SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
  ++builds_;
  Entry e{target, bw, bh, frame_, false, true};
  lastKey = key;
  auto& slot = entries_[key];
  if (slot.tex) SDL_DestroyTexture(slot.tex);
  slot = e;
  return &slot;
}

// Ends the dry pass and rasterises what it listed. It makes surfaces and no textures, since SDL's
// renderer must not be used from the helper threads.
void TextureCache::Prefetch() {
  collecting_ = false;
  prefetchDue_ = false;
  collectMiss_.clear();
  collectTiled_.clear();
  std::vector<Wanted> wanted;
  std::unordered_set<std::string> seen;
  for (Wanted& w : wanted_)
    if (seen.insert(w.key).second && !prefetched_.count(w.key)) wanted.push_back(std::move(w));
  wanted_.clear();
  if (wanted.empty()) return;
  // Workers write to separate slots, so the results need no lock.
  std::vector<SDL_Surface*> made(wanted.size(), nullptr);
  std::vector<std::string> errors(wanted.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    // The atomic counter gives each index to one worker, and a slow raster does not hold up the
    // others.
    for (size_t i = next++; i < wanted.size(); i = next++) {
      const Wanted& w = wanted[i];
      const bool whole = w.region.x == 0 && w.region.y == 0 && w.region.w == w.w && w.region.h == w.h;
      made[i] = SpriteLibrary::Instance().Rasterise(*w.src, w.w, w.h, whole ? nullptr : &w.region, &errors[i]);
    }
  };
  // This thread counts as one of them. hardware_concurrency may report 0, hence the floor of 1.
  const size_t threads = std::min<size_t>({wanted.size(), std::max(1u, std::thread::hardware_concurrency()), 8});
  std::vector<std::future<void>> helpers;
  if constexpr (kPlatformHasThreads) {
    try {
      for (size_t t = 1; t < threads; ++t) helpers.push_back(std::async(std::launch::async, work));
    } catch (const std::system_error&) {
      // No more threads to be had: this one does the rest.
    }
  }
  work();
  // The helpers use this function's locals, so they must finish before it goes on.
  for (auto& h : helpers) h.get();
  for (size_t i = 0; i < wanted.size(); ++i) {
    // Reasons are gathered by the workers and logged here, on the calling thread.
    if (!errors[i].empty()) Log::Info(errors[i]);
    if (made[i]) prefetched_[wanted[i].key] = made[i];
  }
}

void TextureCache::DropPrefetched() {
  for (auto& [_, surface] : prefetched_) SDL_FreeSurface(surface);
  prefetched_.clear();
}

void TextureCache::Evict(long long olderThan) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // At frame 1000 with olderThan 760, ordinary entries last used before 760 go, but turned ones
    // go if last used before 970.
    long long limit = it->second.rotated ? std::max(olderThan, frame_ - kKeepTurnedFrames) : olderThan;
    if (it->second.lastUsed < limit) {
      if (it->second.tex) SDL_DestroyTexture(it->second.tex);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::EndFrame() {
  DropPrefetched();  // made for a draw that did not come after all
  if (dropPending_) {
    // Has to run before ++frame_, or the textures just drawn would count as old.
    Evict(frame_);  // what this frame drew has lastUsed == frame_
    lastMiss_.clear();
    lastTurn_.clear();
    tiledSizes_.clear();
    dropPending_ = false;
  }
  ++frame_;
  // Sweeping every 60 frames means an unused texture can outlive kKeepFrames by up to a sweep.
  if (frame_ % 60 == 0) {
    Evict(frame_ - kKeepFrames);
    std::erase_if(lastTurn_, [&](const auto& kv) { return kv.second.frame < frame_ - kKeepFrames; });
    std::erase_if(tiledSizes_, [&](const auto& kv) { return kv.second < frame_ - kKeepFrames; });
  }
  if (entries_.size() > kMaxEntries) {
    std::vector<long long> ages;
    ages.reserve(entries_.size());
    for (auto& [_, e] : entries_) ages.push_back(e.lastUsed);
    // Finds the median age without a full sort. Entries as old as the median stay, so if over half
    // were used in the latest frame, those survive and the count can remain above the limit.
    std::nth_element(ages.begin(), ages.begin() + ages.size() / 2, ages.end());
    Evict(ages[ages.size() / 2]);
  }
}

}  // namespace eng
