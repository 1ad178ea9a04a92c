/*
 * Support for the render tests: swaps the asset folder for the fixtures and back, reads single
 * pixels from a surface and compares colours within a tolerance.
 */
#pragma once
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "BuildPaths.h"
#include "engine/content/Assets.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteLibrary.h"

namespace eng::test {

// Points the asset folder at the test fixtures for the life of the object.
class FixtureAssets {
 public:
  FixtureAssets() : saved_(Assets::Root()) {
    Assets::SetRoot(GRUMO_TEST_FIXTURES);
    // Sprites loaded earlier may have come from the old folder, so the library is emptied after
    // each change of root, here and in the destructor.
    SpriteLibrary::Instance().Clear();
  }
  ~FixtureAssets() {
    Assets::SetRoot(saved_);
    SpriteLibrary::Instance().Clear();
  }

 private:
  std::filesystem::path saved_;
};

struct Rgba {
  int r, g, b, a;
};

inline Rgba PixelAt(SDL_Surface* s, int x, int y) {
  // Needs a format of four bytes per pixel: pitch is in bytes, so dividing by 4 gives the row step
  // in pixels. x and y must lie inside the surface.
  Uint32 px = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
  Uint8 r, g, b, a;
  SDL_GetRGBA(px, s->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

// Channels within `tol` of the expected colour.
inline ::testing::AssertionResult Near(Rgba got, Rgba want, int tol = 12) {
  // With the default tolerance of 12, a channel that should be 60 accepts 48 to 72. Alpha is not
  // compared.
  auto close = [&](int a, int b) { return a - b <= tol && b - a <= tol; };
  if (close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << got.r << "," << got.g << "," << got.b << ") expected (" << want.r
                                       << "," << want.g << "," << want.b << ")";
}

}  // namespace eng::test
