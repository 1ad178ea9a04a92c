/*
 * Checks how the texture cache builds, keeps and drops sprite rasters, mostly through its counts
 * of builds and pixels built. Each test draws through a Painter into a software surface, so the
 * result can also be compared pixel by pixel. The cases cover a backdrop cut into tiles, one that
 * fits the screen, release after a scene change, and rasters made ahead by a collecting pass and a
 * prefetch before the real draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <tuple>

#include "engine/render/Painter.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace eng {
namespace {

// A screen-sized software target and its cache, drawn the way frames are.
class LargeSpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    target_ = SDL_CreateRGBSurfaceWithFormat(0, kReferenceWidth, kReferenceHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    // The software renderer draws straight into target_, which is how the tests can read the
    // pixels without a window.
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    ASSERT_NE(renderer_, nullptr);
    cache_ = std::make_unique<TextureCache>(renderer_, true);
  }
  void TearDown() override {
    // Each goes before what it depends on: the cache works with the renderer, and the renderer
    // draws into the surface.
    cache_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
  }
  // One frame showing `sprite` centred at `center`, w x h reference pixels.
  void Frame(const std::string& sprite, Vec2 center, Vec2 size) {
    Painter p(*cache_, Letterbox::Identity());
    p.Clear({0, 0, 0, 1});
    Quad q;
    q.center = center;
    q.size = size;
    p.Sprite(sprite, q, {1, 1, 1, 1});
    // SDL may hold draw calls back in a batch, so without the flush the surface could lack part of
    // the frame when a test reads it.
    SDL_RenderFlush(renderer_);
    cache_->EndFrame();
  }

  test::FixtureAssets assets_;
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<TextureCache> cache_;
};

TEST_F(LargeSpriteTest, ABackdropTwiceTheScreenIsRasterisedOnlyWhereItIsSeenAndLooksTheSame) {
  // The stage backdrop at rest: twice the screen each way, its lower half in view.
  const Vec2 center{360, 0}, size{1440, 2560};
  Frame("Test/Background", center, size);
  const long long screen = static_cast<long long>(kReferenceWidth) * kReferenceHeight;
  const int t = TextureCache::kTile;
  EXPECT_LE(cache_->largestBuild(), t * t) << "drawn in tiles, never as one raster";
  // Allows one tile more than the screen each way, for tiles that reach past its edges. The next
  // check keeps the total below half of the full 1440 x 2560 raster.
  EXPECT_LE(cache_->builtPixels(), static_cast<long long>(kReferenceWidth + t) * (kReferenceHeight + t));
  EXPECT_LT(cache_->builtPixels(), 1440LL * 2560 / 2);

  // What the whole raster would have put on screen.
  const SpriteLibrary::Source* src = SpriteLibrary::Instance().Find("Test/Background");
  ASSERT_NE(src, nullptr);
  SDL_Surface* whole = SpriteLibrary::Instance().Rasterise(*src, 1440, 2560);
  ASSERT_NE(whole, nullptr);
  int differ = 0, worst = 0;
  for (int y = 0; y < kReferenceHeight; y += 3)
    for (int x = 0; x < kReferenceWidth; x += 3) {
      // The backdrop's top-left corner lies at (360 - 720, 0 - 1280) = (-360, -1280), so screen
      // (0, 0) shows pixel (360, 1280) of the whole raster.
      test::Rgba a = test::PixelAt(whole, x + 360, y + 1280), b = test::PixelAt(target_, x, y);
      int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      differ += d > 0;
      worst = std::max(worst, d);
    }
  SDL_FreeSurface(whole);
  EXPECT_LE(worst, 8);
  // Sampling every third pixel both ways takes about 921,600 / 9 = 102,400 points. One in 200 of
  // them, 512, may differ, and none by more than 8 in a colour channel.
  EXPECT_LE(differ, static_cast<int>(screen / 9 / 200));

  // Panning brings new tiles in; tiles already seen are kept.
  const long long before = cache_->builtPixels();
  Frame("Test/Background", center, size);
  EXPECT_EQ(cache_->builtPixels(), before) << "a still frame rasterises nothing";
  Frame("Test/Background", {360 + 200, 0}, size);
  EXPECT_GT(cache_->builtPixels(), before);
  // Moving the backdrop 200 px to the right brings a strip into view at the left, so the cap is
  // one column of tiles with a tile to spare in height.
  EXPECT_LE(cache_->builtPixels() - before, static_cast<long long>(t) * (kReferenceHeight + t));
}

TEST_F(LargeSpriteTest, WhenTheViewWidensUntilTheBackdropFitsItIsOneRasterOfItsDrawnSize) {
  Frame("Test/Background", {360, 640}, {720, 1280});
  EXPECT_EQ(cache_->builds(), 1);
  EXPECT_EQ(cache_->largestBuild(), kReferenceWidth * kReferenceHeight);
  // A sprite a little wider than the screen is tiled across it.
  Frame("Test/Background", {360, 640}, {800, 1280});
  // One raster of this sprite would be 800 x 1280 = 1,024,000 pixels, over the limit of 921,600,
  // so the check fails unless it is split.
  EXPECT_LE(cache_->largestBuild(), kReferenceWidth * kReferenceHeight);
}

TEST_F(LargeSpriteTest, TexturesTheNextSceneDoesNotDrawAreReleasedAfterItsFirstFrame) {
  Frame("Test/Stone", {100, 100}, {64, 64});
  Frame("Test/Grumo", {200, 200}, {64, 64});
  ASSERT_EQ(cache_->size(), 2u);
  // The next frame decides what is still in use: Grumo is drawn in it and stays, Stone is not and
  // goes, which takes the size from 2 to 1.
  cache_->DropUnusedAfterNextFrame();
  Frame("Test/Grumo", {200, 200}, {64, 64});  // the new scene shows only this
  EXPECT_EQ(cache_->size(), 1u);
  const long long builds = cache_->builds();
  Frame("Test/Grumo", {200, 200}, {64, 64});
  EXPECT_EQ(cache_->builds(), builds) << "what the new scene uses stays";
}

TEST_F(LargeSpriteTest, AFramePrefetchedOnSeveralThreadsLooksExactlyAsOneDrawnStraight) {
  // The straight, dry and real passes share this lambda, so they ask for the same sprites at the
  // same sizes and in the same order.
  auto draw = [&](Painter& p) {
    p.Clear({0, 0, 0, 1});
    Quad q;
    for (auto [sprite, center, size] :
         {std::tuple{"Test/Background", Vec2{360, 0}, Vec2{1440, 2560}},
          std::tuple{"Test/Stone", Vec2{100, 100}, Vec2{64, 64}},
          std::tuple{"Test/Stone", Vec2{200, 100}, Vec2{40, 40}},  // same sprite, 2nd size
          std::tuple{"Test/Grumo", Vec2{300, 900}, Vec2{120, 120}}}) {
      q.center = center;
      q.size = size;
      p.Sprite(sprite, q, {1, 1, 1, 1});
    }
    SDL_RenderFlush(renderer_);
  };
  {
    Painter straight(*cache_, Letterbox::Identity());
    draw(straight);
  }
  // The later passes draw over target_, so the reference has to be a copy.
  SDL_Surface* expected = SDL_DuplicateSurface(target_);
  const long long straightBuilds = cache_->builds();

  TextureCache fresh(renderer_, true);
  ASSERT_TRUE(fresh.prefetchDue());
  // The dry pass after this call only tells the cache which rasters are wanted. Prefetch then
  // prepares them, and they show up in builds() once the real pass has drawn.
  fresh.BeginCollect();
  {
    Painter dry(fresh, Letterbox::Identity());
    draw(dry);
  }
  fresh.Prefetch();
  EXPECT_FALSE(fresh.prefetchDue());
  EXPECT_EQ(fresh.builds(), 0) << "the dry pass stores nothing";
  Painter real(fresh, Letterbox::Identity());
  draw(real);
  EXPECT_EQ(fresh.builds(), straightBuilds) << "the same rasters, made ahead";
  // Compares the full pitch times height in bytes, so one differing bit fails. The sizes agree
  // because expected was duplicated from target_.
  EXPECT_EQ(std::memcmp(expected->pixels, target_->pixels, static_cast<size_t>(target_->pitch) * target_->h), 0);
  SDL_FreeSurface(expected);
}

}  // namespace
}  // namespace eng
