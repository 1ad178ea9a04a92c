/*
 * Checks the path from a sprite name to pixels: Find turns a name into a Source, Rasterise turns
 * that Source into a surface of a given size, and TextureCache keeps textures from one frame to
 * the next. The library is a singleton and the log history is shared too, so tests clear whichever
 * of the two they depend on. One fixture reads the fixture assets, another points the asset root
 * at a temporary directory so that tests can write their own files. Surfaces returned by Rasterise
 * belong to the caller, who frees them.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace eng {
namespace {

using test::Near;
using test::PixelAt;

// Counts lines, not occurrences: a line holding the needle twice adds one. The history reaches
// back to the last ClearHistory, so a caller clears it just before the step it measures.
int CountLinesContaining(const std::string& needle) {
  const auto& h = Log::History();
  return static_cast<int>(
      std::count_if(h.begin(), h.end(), [&](const std::string& l) { return l.find(needle) != std::string::npos; }));
}

class SpriteLibraryTest : public ::testing::Test {
 protected:
  test::FixtureAssets assets_;
  SpriteLibrary& lib_ = SpriteLibrary::Instance();
};

TEST_F(SpriteLibraryTest, RasterisesSvgAtExactlyTheAskedSizeStretchingIt) {
  const SpriteLibrary::Source* src = lib_.Find("Test/HalfBlue");
  ASSERT_NE(src, nullptr);
  EXPECT_EQ(src->naturalSize, (Vec2{200, 100}));
  // Squeezed to a tall strip the left half must still be blue, the right yellow.
  SDL_Surface* s = lib_.Rasterise(*src, 40, 90);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 40);
  EXPECT_EQ(s->h, 90);
  // The two halves meet at x 20, so 8 and 32 both lie 12 pixels from the seam, away from any
  // blended edge.
  EXPECT_TRUE(Near(PixelAt(s, 8, 45), {0, 0, 255, 255}));
  EXPECT_TRUE(Near(PixelAt(s, 32, 45), {255, 255, 0, 255}));
  SDL_FreeSurface(s);
}

TEST_F(SpriteLibraryTest, MissingSpriteIsLoggedOnceWithItsFileName) {
  Log::ClearHistory();
  EXPECT_EQ(lib_.Find("Nope/Missing"), nullptr);
  // The repeated lookup must fail again but stay silent, which is why the count below is 1 and not
  // 2.
  EXPECT_EQ(lib_.Find("Nope/Missing"), nullptr);
  EXPECT_EQ(CountLinesContaining("sprites/Nope/Missing.svg"), 1);
  EXPECT_FALSE(lib_.NaturalSize("Nope/Missing").has_value());
}

class SpriteFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's
    // directories.
    dir_ = std::filesystem::temp_directory_path() / ("grumo_sprites_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "sprites");
    saved_ = Assets::Root();
    Assets::SetRoot(dir_);
    // Sources found under the former root must not answer for names under the new one, so the
    // library is emptied after each switch of the root, here and in TearDown.
    SpriteLibrary::Instance().Clear();
  }
  void TearDown() override {
    Assets::SetRoot(saved_);
    SpriteLibrary::Instance().Clear();
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_, saved_;
};

TEST_F(SpriteFilesTest, BrokenSvgNamesTheFileAndTheProblem) {
  // The unnamed stream is closed at the end of this statement, so the file is complete on disk
  // before Find reads it.
  std::ofstream(dir_ / "sprites" / "Bad.svg") << "<svg><rect width='3'/></svg>";
  Log::ClearHistory();
  EXPECT_EQ(SpriteLibrary::Instance().Find("Bad"), nullptr);
  ASSERT_EQ(CountLinesContaining("Bad.svg"), 1);
  EXPECT_EQ(CountLinesContaining("neither width and height nor a viewBox"), 1);
}

TEST_F(SpriteFilesTest, PngIsDecodedOnceAndResampled) {
  SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(png, nullptr, SDL_MapRGBA(png->format, 0, 200, 0, 255));
  SDL_Rect right{4, 0, 4, 4};
  SDL_FillRect(png, &right, SDL_MapRGBA(png->format, 200, 0, 200, 255));
  ASSERT_EQ(IMG_SavePNG(png, (dir_ / "sprites" / "Dot.png").string().c_str()), 0);
  SDL_FreeSurface(png);

  const SpriteLibrary::Source* src = SpriteLibrary::Instance().Find("Dot");
  ASSERT_NE(src, nullptr);
  EXPECT_FALSE(src->svg);
  EXPECT_EQ(src->naturalSize, (Vec2{8, 4}));
  SDL_Surface* s = SpriteLibrary::Instance().Rasterise(*src, 80, 40);
  ASSERT_NE(s, nullptr);
  // Enlarged tenfold, the seam at source x 4 lands at x 40. Columns 10 and 70 are each 30 pixels
  // from it, well away from where resampling mixes the colours.
  EXPECT_TRUE(Near(PixelAt(s, 10, 20), {0, 200, 0, 255}));
  EXPECT_TRUE(Near(PixelAt(s, 70, 20), {200, 0, 200, 255}));
  SDL_FreeSurface(s);
}

// Runs the cache on a software renderer that draws into a 64 by 64 surface, so these tests need no
// window or display.
class TextureCacheTest : public SpriteLibraryTest {
 protected:
  void SetUp() override {
    target_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    ASSERT_NE(renderer_, nullptr);
    cache_ = std::make_unique<TextureCache>(renderer_, true);
  }
  void TearDown() override {
    // The order matters: textures belong to the renderer, so the cache goes first, and the
    // renderer draws into target_, so the surface goes last.
    cache_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
  }
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<TextureCache> cache_;
};

TEST_F(TextureCacheTest, StaticSpritesAreRasterisedOncePerSize) {
  const auto* src = lib_.Find("Test/Stone");
  ASSERT_NE(src, nullptr);
  // Five frames with two sizes make ten requests. A cache that built on every request would count
  // 10, and one that kept a single size per sprite would rebuild at each change of size.
  for (int frame = 0; frame < 5; ++frame) {
    const auto* a = cache_->Sprite(*src, 48, 48);
    const auto* b = cache_->Sprite(*src, 96, 60);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->w, 48);
    EXPECT_EQ(b->w, 96);
    cache_->EndFrame();
  }
  EXPECT_LE(cache_->builds(), 3);  // two sizes, at most one extra while it learns they are both static
}

TEST_F(TextureCacheTest, ASpriteGrowingEveryFrameIsServedFromSizeSteps) {
  const auto* src = lib_.Find("Test/Stone");
  ASSERT_NE(src, nullptr);
  // From 100 to 159 pixels is a factor of 1.59, about two thirds of an octave. With steps of a
  // quarter octave that range touches three or four of them, so the limit of 6 leaves some slack.
  for (int px = 100; px < 160; ++px) {
    ASSERT_NE(cache_->Sprite(*src, px, px), nullptr);
    cache_->EndFrame();
  }
  // 60 different sizes; size steps of a quarter octave need only a handful of rasters.
  EXPECT_LE(cache_->builds(), 6);
}

TEST_F(TextureCacheTest, UnusedEntriesAreDropped) {
  const auto* src = lib_.Find("Test/Stone");
  ASSERT_NE(cache_->Sprite(*src, 20, 20), nullptr);
  EXPECT_EQ(cache_->size(), 1u);
  // EndFrame is what ages entries: 400 frames without a request outlast the time an unused one is
  // kept.
  for (int i = 0; i < 400; ++i) cache_->EndFrame();
  EXPECT_EQ(cache_->size(), 0u);
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

TEST(SpriteRegionTest, APartOfARasterHasTheWholeRastersPixelsThere) {
  test::FixtureAssets assets;
  SpriteLibrary& lib = SpriteLibrary::Instance();
  struct Case {
    const char* sprite;
    int w, h;
    // In pixels of the w by h raster, not of the source. In the corner case 1280 + 160 = 1440 and
    // 2304 + 256 = 2560, so the part ends exactly at the raster's edge.
    SDL_Rect part;
  } cases[] = {
      {"Test/Background", 1440, 2560, {256, 512, 256, 256}},
      {"Test/Background", 1440, 2560, {1280, 2304, 160, 256}},  // the bottom-right corner tile
      {"Test/Background", 1003, 1777, {512, 768, 256, 256}},    // a scale that is no round number
      {"Test/Grumo", 700, 700, {0, 256, 256, 256}},
  };
  // The rasteriser starts edges that come in from above a part afresh, so an
  // anti-aliased edge pixel may come out a level or two apart; nothing more.
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.sprite) + " " + std::to_string(k.w) + "x" + std::to_string(k.h));
    const SpriteLibrary::Source* src = lib.Find(k.sprite);
    ASSERT_NE(src, nullptr);
    SDL_Surface* whole = lib.Rasterise(*src, k.w, k.h);
    SDL_Surface* part = lib.Rasterise(*src, k.w, k.h, &k.part);
    ASSERT_TRUE(whole && part);
    ASSERT_EQ(part->w, k.part.w);
    ASSERT_EQ(part->h, k.part.h);
    int differ = 0, worst = 0;
    for (int y = 0; y < part->h; ++y)
      for (int x = 0; x < part->w; ++x) {
        test::Rgba a = PixelAt(whole, k.part.x + x, k.part.y + y), b = PixelAt(part, x, y);
        // The largest gap among the four channels, so a pixel counts once in differ however many
        // of its channels are off.
        int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
        differ += d > 0;
        worst = std::max(worst, d);
      }
    EXPECT_LE(worst, 8);
    // One pixel in 200 may differ: 327 of the 65536 in a 256 by 256 part, 204 of the 40960 in the
    // corner tile.
    EXPECT_LE(differ, k.part.w * k.part.h / 200);
    SDL_FreeSurface(whole);
    SDL_FreeSurface(part);
  }
}

}  // namespace
}  // namespace eng
