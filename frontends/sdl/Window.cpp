#include <SDL.h>
#include <SDL_image.h>
#include <SDL_syswm.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <memory>

#include "frontends/App.h"
#include "frontends/headless/Driver.h"
#include "frontends/sdl/Audio.h"
#include "frontends/sdl/Clipboard.h"
#include "frontends/sdl/HugePages.h"
#include "frontends/sdl/Locale.h"
#include "frontends/sdl/Renderer.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Sound.h"
#include "scenes/Scenes.h"

namespace tv {

namespace {

// The phone screen, letterboxed into the window.
SDL_Rect letterbox(SDL_Renderer* r, int screenW, int screenH) {
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(r, &ow, &oh);
  double k = std::min(static_cast<double>(ow) / screenW, static_cast<double>(oh) / screenH);
  int w = static_cast<int>(screenW * k), h = static_cast<int>(screenH * k);
  return SDL_Rect{(ow - w) / 2, (oh - h) / 2, w, h};
}

// OpenGL drawn by the CPU (llvmpipe and the like): slower than SDL's own software renderer, and
// three times its memory.
bool drawsInSoftware(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(r, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned kGlRenderer = 0x1F01;
  const char* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  if (!name) return false;
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader"})
    if (std::strstr(name, soft)) return true;
  return false;
}

// A window on an X server that offers no direct rendering (neither DRI2, DRI3 nor the NVIDIA
// driver's GLX: Xvfb, a remote display) gets its OpenGL from a software rasteriser. Told without
// a GL context: one made only to ask leaves a software GL's threads and some 70 MB mapped.
bool xLeavesGlToSoftware(SDL_Window* win) {
  if (const char* soft = std::getenv("LIBGL_ALWAYS_SOFTWARE"))
    if (std::strcmp(soft, "") != 0 && std::strcmp(soft, "0") != 0) return true;
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  if (!SDL_GetWindowWMInfo(win, &wm) || wm.subsystem != SDL_SYSWM_X11) return false;
  void* x11 = SDL_LoadObject("libX11.so.6");
  using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
  auto query = x11 ? reinterpret_cast<QueryExtension>(SDL_LoadFunction(x11, "XQueryExtension")) : nullptr;
  bool direct = !query;  // not knowing, OpenGL is asked itself
  for (const char* ext : {"DRI3", "DRI2", "NV-GLX"}) {
    int opcode = 0, event = 0, error = 0;
    if (query && query(wm.info.x11.display, ext, &opcode, &event, &error)) direct = true;
  }
  if (x11) SDL_UnloadObject(x11);
  return !direct;
}

// A real GPU where there is one; otherwise SDL's software renderer, drawing straight into the
// window's own pixels (not through an OpenGL texture, which costs a core at phone sizes). A
// renderer named in SDL's hint is taken as named.
SDL_Renderer* makeRenderer(SDL_Window* win) {
  SDL_Renderer* ren = nullptr;
  if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) || !xLeavesGlToSoftware(win)) {
    ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED);
    if (ren && drawsInSoftware(ren)) {
      SDL_DestroyRenderer(ren);
      ren = nullptr;
    }
  }
  if (!ren) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
  }
  return ren;
}

}  // namespace

// NOLINTNEXTLINE(readability-function-cognitive-complexity): waits for its split into named steps
// NOLINTNEXTLINE(readability-function-cognitive-complexity): waits for its split into named steps
int runWindow(const Options& opt) {
  allocatePicturesInHugePages();
  const auto processStart = std::chrono::steady_clock::now();
#ifdef __GLIBC__
  // pictures come and go by the megabyte: a fixed threshold gives each its own mapping, handed
  // back when it goes, where glibc's sliding one would keep freed pictures in the heap
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  const bool stats = std::getenv("TORVANEL_STATS") != nullptr;
  long frames = 0;
  double firstFrameMs = -1;
  double lastFrameMs = -1;
  double firstFrameClockMs = -1;  // on the system's monotonic clock, which the benchmark shares
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "cannot open a window: " << SDL_GetError() << "\n";
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");

  // the window: the phone screen scaled to fit the desktop
  SDL_DisplayMode dm{};
  int maxW = 1280, maxH = 900;
  if (SDL_GetDesktopDisplayMode(0, &dm) == 0 && dm.w > 0) {
    maxW = dm.w * 9 / 10;
    maxH = dm.h * 9 / 10;
  }
  double k = std::min(1.0, std::min(static_cast<double>(maxW) / opt.screenW, static_cast<double>(maxH) / opt.screenH));
  SDL_Window* win =
      SDL_CreateWindow("Torvanel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(opt.screenW * k),
                       static_cast<int>(opt.screenH * k), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!win) {
    std::cerr << "cannot open a window: " << SDL_GetError() << "\n";
    return 1;
  }
  SDL_Renderer* ren = makeRenderer(win);
  if (!ren) {
    std::cerr << "cannot draw: " << SDL_GetError() << "\n";
    return 1;
  }

  Options withDevice = opt;
  withDevice.deviceLang = deviceLanguage();
  startEngine(withDevice, executableDir());
  Engine& e = Engine::get();
  if (auto audio = openMixerAudio()) e.sound().setOutput(std::move(audio));
  e.device().setOutput(makeSdlDevice());
  e.clipboard().setOutput(makeSdlClipboard());

  auto renderer = std::make_unique<Renderer>(ren);
  auto clockStart = std::chrono::steady_clock::now();
  auto realNow = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - clockStart).count(); };

  std::ifstream scriptFile;
  std::unique_ptr<ScriptDriver> driver;
  double scriptResume = 0;
  std::string why;
  if (!opt.script.empty()) {
    if (opt.script != "-" && !openScript(opt.script, scriptFile, why)) {
      std::cerr << "script error: " << why << "\n";
      return 2;
    }
    driver = std::make_unique<ScriptDriver>(opt.script == "-" ? std::cin : scriptFile, [](const std::string& l) {
      std::cout << l << '\n' << std::flush;
    });
    driver->screenshot = [&e](const std::string& f) {
      return saveScreenshot(e, f, e.device().screenWidth, e.device().screenHeight);
    };
  }

  // only a pause the window made is undone by the window: a full-screen ad keeps its own
  bool windowPaused = false;
  auto goBackground = [&] {
    if (e.paused()) return;
    windowPaused = true;
    e.setPaused(true);
  };
  auto comeBack = [&] {
    if (!windowPaused) return;
    windowPaused = false;
    e.setPaused(false);
  };

  std::uint64_t drawn = ~0ull;
  bool running = true;
  bool forceDraw = true;
  int exitCode = 0;
  while (running) {
    e.advanceTo(realNow());
    // the visible demo: the script runs in real time; at its end the player takes over
    while (driver && realNow() >= scriptResume) {
      auto step = driver->next(e);
      if (step.kind == ScriptDriver::Step::Kind::Wait) {
        scriptResume = realNow() + step.seconds;
        continue;
      }
      driver.reset();
      // a faulty script ends the game as it does headless, and so does quit
      if (step.kind == ScriptDriver::Step::Kind::Error) {
        std::cerr << "script error: " << step.error << "\n";
        exitCode = 2;
        running = false;
      }
      if (step.kind == ScriptDriver::Step::Kind::Quit) running = false;
    }
    if (!running) break;
    if (forceDraw || drawn != e.changeCount()) {
      SDL_Rect view = letterbox(ren, e.device().screenWidth, e.device().screenHeight);
      renderer->draw(e, view);
      SDL_RenderPresent(ren);
      lastFrameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - processStart).count();
      if (++frames == 1) {
        firstFrameMs = lastFrameMs;
        firstFrameClockMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
      }
      drawn = e.changeCount();
      forceDraw = false;
    }
    // sleep until the next input, due call, script step or tween frame
    double wake = 1e9;
    if (e.nextDue() >= 0) wake = std::min(wake, e.nextDue());
    if (e.tweensRunning()) wake = std::min(wake, realNow() + 1.0 / 60);
    if (driver) wake = std::min(wake, scriptResume);
    int timeout = static_cast<int>(std::max(0.0, (wake - realNow()) * 1000.0) + 0.999);
    SDL_Event ev;
    bool got = wake >= 1e8 ? SDL_WaitEvent(&ev) : SDL_WaitEventTimeout(&ev, std::min(timeout, 1 << 30));
    while (got) {
      e.advanceTo(realNow());
      SDL_Rect view = letterbox(ren, e.device().screenWidth, e.device().screenHeight);
      if (handleAudioEvent(ev) || handleTextEvent(e, ev)) {
        got = SDL_PollEvent(&ev);
        continue;
      }
      switch (ev.type) {
        case SDL_QUIT: running = false; break;
        case SDL_MOUSEBUTTONDOWN:
          if (ev.button.button == SDL_BUTTON_LEFT && ev.button.which != SDL_TOUCH_MOUSEID) {
            int lw = 0, lh = 0, pw = 0, ph = 0;
            SDL_GetWindowSize(win, &lw, &lh);
            SDL_GetRendererOutputSize(ren, &pw, &ph);
            int px = lw ? ev.button.x * pw / lw : ev.button.x, py = lh ? ev.button.y * ph / lh : ev.button.y;
            e.tap(Renderer::toWorld(e, view, px, py));
          }
          break;
        case SDL_FINGERDOWN: {
          int pw = 0, ph = 0;
          SDL_GetRendererOutputSize(ren, &pw, &ph);
          e.tap(Renderer::toWorld(e, view, static_cast<int>(ev.tfinger.x * pw), static_cast<int>(ev.tfinger.y * ph)));
          break;
        }
        case SDL_KEYDOWN:
          if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK) back(e);
          if (ev.key.keysym.sym == SDLK_F12) {
            std::string f = "screenshot-" + std::to_string(std::time(nullptr)) + ".png";
            if (saveScreenshot(e, f, e.device().screenWidth, e.device().screenHeight))
              e.device().Log("screenshot " + f);
          }
          break;
        case SDL_WINDOWEVENT:
          if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED) goBackground();
          if (ev.window.event == SDL_WINDOWEVENT_RESTORED) comeBack();
          if (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            forceDraw = true;
          // the window is the phone's screen: a new shape refits the game to it at once
          if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            int ow = 0, oh = 0;
            SDL_GetRendererOutputSize(ren, &ow, &oh);
            if (ow > 0 && oh > 0) e.resizeScreen(ow, oh);
          }
          break;
        case SDL_APP_WILLENTERBACKGROUND: goBackground(); break;
        case SDL_APP_DIDENTERFOREGROUND: comeBack(); break;
        default: break;
      }
      got = SDL_PollEvent(&ev);
    }
  }
  if (stats) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(ren, &info);
    std::cerr << "stats frames " << frames << " first-frame-ms " << firstFrameMs << " last-frame-ms " << lastFrameMs
              << " renderer " << (info.name ? info.name : "?") << " first-frame-clock-ms " << std::fixed
              << firstFrameClockMs << "\n";
  }
  renderer.reset();
  e.sound().setOutput(nullptr);
  SDL_DestroyRenderer(ren);
  SDL_DestroyWindow(win);
  SDL_Quit();
  return exitCode;
}

}  // namespace tv
