// The renderer's fast paths (native-format textures, opaque copies without blending, copies at the
// drawn size, hidden layers skipped, no clear under an opaque picture, dim layers and fading pictures,
// opaque or not, blended straight into the pixels) draw what the plain blended path draws, view by view, on a plain, a
// tall and a letterboxed screen.

#include <SDL.h>

#include <cstdlib>

#include "frontends/sdl/Renderer.h"
#include "support/GameFixture.h"

namespace tv {
namespace {

struct Frame {
  int w = 0, h = 0;
  std::vector<Uint32> pixels;  // 0x00RRGGBB
};

struct Screen {
  const char* what;
  int w, h;       // the output
  SDL_Rect view;  // the phone screen in it
};

// `frames` frames of the scene as it stands, drawn by one renderer into the window's pixel format;
// the last one kept.
Frame render(Engine& e, const Screen& s, bool plain, int frames) {
  const int w = s.w, h = s.h;
  Frame f{w, h, {}};
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf);
  {
    Renderer renderer(r, 32u << 20, surf, plain);
    for (int i = 0; i < frames; ++i) {
      renderer.draw(e, s.view);
      SDL_RenderPresent(r);
    }
  }
  SDL_DestroyRenderer(r);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Uint8 cr, cg, cb;
      SDL_GetRGB(static_cast<const Uint32*>(surf->pixels)[y * surf->pitch / 4 + x], surf->format, &cr, &cg, &cb);
      f.pixels.push_back(Uint32{cr} << 16 | Uint32{cg} << 8 | cb);
    }
  SDL_FreeSurface(surf);
  return f;
}

// Pixels whose channels differ by more than a rounding step.
int differing(const Frame& a, const Frame& b, int* worst) {
  int n = 0;
  *worst = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    int d = 0;
    for (int shift : {0, 8, 16})
      d = std::max(
          d, std::abs(static_cast<int>((a.pixels[i] >> shift) & 255) - static_cast<int>((b.pixels[i] >> shift) & 255)));
    *worst = std::max(*worst, d);
    n += d > 2;
  }
  return n;
}

class RendererTest : public test::GameFixture, public ::testing::WithParamInterface<Screen> {
 protected:
  void expectSameAsPlain(const std::string& view) {
    SCOPED_TRACE(view);
    const Screen& s = GetParam();
    const Frame plain = render(engine(), s, true, 1);
    // the first frame draws from the pictures as loaded; by the third, from copies at the drawn size
    for (int frames : {1, 3}) {
      const Frame fast = render(engine(), s, false, frames);
      int worst = 0;
      const int n = differing(plain, fast, &worst);
      EXPECT_LE(n, s.w * s.h / 1000) << frames << " frames, worst difference " << worst;
    }
  }
};

TEST_P(RendererTest, FastPathsDrawWhatThePlainPathDraws) {
  engine().device().screenWidth = GetParam().view.w;
  engine().device().screenHeight = GetParam().view.h;
  engine().loadScene("02_TitleScene");
  wait(0.4);
  expectSameAsPlain("the title fading in from white");
  wait(2);
  expectSameAsPlain("the title");

  startFrom([](SaveData& s) { s.Tutorial = false; });
  loadGame(2);
  expectSameAsPlain("the loading screen");
  wait(2);
  expectSameAsPlain("the loading screen fading out");
  wait(2);
  expectSameAsPlain("the north wall");
  press("RButton");
  wait(0.15);
  expectSameAsPlain("turning east");
  wait(1);
  press("LButton");
  wait(1);
  press("NorthBtn3");
  wait(0.5);
  expectSameAsPlain("a close-up");
  press("BackButton");
  wait(0.5);
  press("MenuButton");
  wait(0.15);
  expectSameAsPlain("the menu fading in");
  wait(0.5);
  press("HintBtn");
  wait(0.5);
  expectSameAsPlain("a hint over the wall");
}

INSTANTIATE_TEST_SUITE_P(Screens, RendererTest,
                         ::testing::Values(Screen{"plain", 360, 640, {0, 0, 360, 640}},
                                           Screen{"tall", 360, 780, {0, 0, 360, 780}},
                                           Screen{"letterboxed", 480, 660, {60, 10, 360, 640}}),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace tv
