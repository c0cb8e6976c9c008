// The game's own smooth stretch draws what SDL's draws, up and down, for pictures with sharp edges and
// with noise, so that a copy made either way looks the same.

#include <SDL.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "frontends/sdl/Blend.h"

namespace tv {
namespace {

struct Size {
  int sw, sh, dw, dh;
};

class StretchTest : public ::testing::TestWithParam<Size> {};

TEST_P(StretchTest, MatchesSdlsLinearStretchWithinRounding) {
  const Size z = GetParam();
  std::mt19937 rng(7);
  std::vector<Uint32> src(static_cast<std::size_t>(z.sw * z.sh));
  for (int y = 0; y < z.sh; ++y)
    for (int x = 0; x < z.sw; ++x)
      // noise in the left half, hard stripes in the right, and an alpha ramp
      src[static_cast<std::size_t>(y * z.sw + x)] =
          (x < z.sw / 2 ? rng() & 0xffffffu : ((x / 3 + y / 2) % 2 ? 0xffffffu : 0x000000u)) |
          static_cast<Uint32>(255 * x / z.sw) << 24;
  std::vector<Uint32> ours(static_cast<std::size_t>(z.dw * z.dh)), sdls(ours.size());
  stretchLinear(src.data(), z.sw, z.sh, z.sw * 4, ours.data(), z.dw, z.dh, z.dw * 4, 0, 0, z.dw, z.dh);
  SDL_Surface* a = SDL_CreateRGBSurfaceWithFormatFrom(src.data(), z.sw, z.sh, 32, z.sw * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* b = SDL_CreateRGBSurfaceWithFormatFrom(sdls.data(), z.dw, z.dh, 32, z.dw * 4, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_EQ(SDL_SoftStretchLinear(a, nullptr, b, nullptr), 0) << SDL_GetError();
  SDL_FreeSurface(a);
  SDL_FreeSurface(b);
  int worst = 0, off = 0;
  for (std::size_t i = 0; i < ours.size(); ++i) {
    int d = 0;
    for (int shift : {0, 8, 16, 24})
      d = std::max(d,
                   std::abs(static_cast<int>((ours[i] >> shift) & 255) - static_cast<int>((sdls[i] >> shift) & 255)));
    worst = std::max(worst, d);
    off += d > 2;
  }
  // the two round down in a different order: a step or two apart, rarely three
  EXPECT_LE(worst, 3);
  EXPECT_LE(off, static_cast<int>(ours.size() / 1000)) << off << " of " << ours.size() << " pixels three steps apart";
}

// Only the part that shows of a picture zoomed past the screen: the same pixels as in the whole.
TEST(StretchPart, IsThatPartOfTheWholeStretch) {
  const int sw = 57, sh = 103, dw = 114, dh = 203, x = 3, y = 5, w = 108, h = 192;
  std::mt19937 rng(3);
  std::vector<Uint32> src(static_cast<std::size_t>(sw * sh));
  for (Uint32& p : src) p = rng();
  std::vector<Uint32> whole(static_cast<std::size_t>(dw * dh)), part(static_cast<std::size_t>(w * h));
  stretchLinear(src.data(), sw, sh, sw * 4, whole.data(), dw, dh, dw * 4, 0, 0, dw, dh);
  stretchLinear(src.data(), sw, sh, sw * 4, part.data(), dw, dh, w * 4, x, y, w, h);
  int differing = 0;
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c)
      differing += part[static_cast<std::size_t>(r * w + c)] != whole[static_cast<std::size_t>((y + r) * dw + x + c)];
  EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, StretchTest,
                         ::testing::Values(Size{578, 1028, 1080, 1920}, Size{578, 1028, 1142, 2030},
                                           Size{578, 1028, 360, 640}, Size{60, 120, 113, 225}, Size{240, 84, 411, 144},
                                           Size{2, 2, 7, 5}, Size{400, 400, 400, 401}));

}  // namespace
}  // namespace tv
