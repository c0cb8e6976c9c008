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

// The window's frames as the benchmark reads them (TORVANEL_STATS on stderr at the end).
class FrameStats {
 public:
  explicit FrameStats(std::chrono::steady_clock::time_point processStart) : processStart_(processStart) {}

  void frameDrawn() {
    lastFrameMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - processStart_).count();
    if (++frames_ == 1) {
      firstFrameMs_ = lastFrameMs_;
      firstFrameClockMs_ =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
  }

  void print(SDL_Renderer* ren) const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(ren, &info);
    std::cerr << "stats frames " << frames_ << " first-frame-ms " << firstFrameMs_ << " last-frame-ms " << lastFrameMs_
              << " renderer " << (info.name ? info.name : "?") << " first-frame-clock-ms " << std::fixed
              << firstFrameClockMs_ << "\n";
  }

 private:
  std::chrono::steady_clock::time_point processStart_;
  long frames_ = 0;
  double firstFrameMs_ = -1;
  double lastFrameMs_ = -1;
  double firstFrameClockMs_ = -1;  // on the system's monotonic clock, which the benchmark shares
};

// The window's run: open it, start the game, then draw and wait for events until it is closed.
class WindowRun {
 public:
  WindowRun(const Options& opt, std::chrono::steady_clock::time_point processStart) : opt_(opt), stats_(processStart) {}

  int run();

 private:
  bool openWindow();
  void startGame();
  bool loadScript();
  void playScript();
  void drawFrame();
  void waitForEvents();
  void handleEvent(const SDL_Event& ev);
  void click(const SDL_MouseButtonEvent& b);
  void touch(const SDL_TouchFingerEvent& f);
  void key(SDL_Keycode sym);
  void windowEvent(Uint8 event);
  void goBackground();
  void comeBack();
  void shutDown();

  double realNow() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - clockStart_).count();
  }
  SDL_Rect view() const { return letterbox(ren_, engine_->device().screenWidth, engine_->device().screenHeight); }

  const Options& opt_;
  FrameStats stats_;
  SDL_Window* win_ = nullptr;
  SDL_Renderer* ren_ = nullptr;
  Engine* engine_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  std::chrono::steady_clock::time_point clockStart_;
  std::ifstream scriptFile_;
  std::unique_ptr<ScriptDriver> driver_;
  double scriptResume_ = 0;
  // only a pause the window made is undone by the window: a full-screen ad keeps its own
  bool windowPaused_ = false;
  std::uint64_t drawn_ = ~0ull;
  bool running_ = true;
  bool forceDraw_ = true;
  int exitCode_ = 0;
};

int WindowRun::run() {
  if (!openWindow()) return 1;
  startGame();
  if (!loadScript()) return 2;
  while (running_) {
    engine_->advanceTo(realNow());
    playScript();
    if (!running_) break;
    drawFrame();
    waitForEvents();
  }
  if (std::getenv("TORVANEL_STATS") != nullptr) stats_.print(ren_);
  shutDown();
  return exitCode_;
}

// The window: the phone screen scaled to fit the desktop.
bool WindowRun::openWindow() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "cannot open a window: " << SDL_GetError() << "\n";
    return false;
  }
  IMG_Init(IMG_INIT_PNG);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_DisplayMode dm{};
  int maxW = 1280, maxH = 900;
  if (SDL_GetDesktopDisplayMode(0, &dm) == 0 && dm.w > 0) {
    maxW = dm.w * 9 / 10;
    maxH = dm.h * 9 / 10;
  }
  double k =
      std::min(1.0, std::min(static_cast<double>(maxW) / opt_.screenW, static_cast<double>(maxH) / opt_.screenH));
  win_ =
      SDL_CreateWindow("Torvanel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(opt_.screenW * k),
                       static_cast<int>(opt_.screenH * k), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!win_) {
    std::cerr << "cannot open a window: " << SDL_GetError() << "\n";
    return false;
  }
  ren_ = makeRenderer(win_);
  if (!ren_) {
    std::cerr << "cannot draw: " << SDL_GetError() << "\n";
    return false;
  }
  return true;
}

// The engine on the device's language, with the window's sound, device and clipboard.
void WindowRun::startGame() {
  Options withDevice = opt_;
  withDevice.deviceLang = deviceLanguage();
  startEngine(withDevice, executableDir());
  engine_ = &Engine::get();
  Engine& e = *engine_;
  if (auto audio = openMixerAudio()) e.sound().setOutput(std::move(audio));
  e.device().setOutput(makeSdlDevice());
  e.clipboard().setOutput(makeSdlClipboard());
  renderer_ = std::make_unique<Renderer>(ren_);
  clockStart_ = std::chrono::steady_clock::now();
}

// The visible demo's script, if one was named; false when it cannot be read.
bool WindowRun::loadScript() {
  if (opt_.script.empty()) return true;
  std::string why;
  if (opt_.script != "-" && !openScript(opt_.script, scriptFile_, why)) {
    std::cerr << "script error: " << why << "\n";
    return false;
  }
  driver_ = std::make_unique<ScriptDriver>(opt_.script == "-" ? std::cin : scriptFile_, [](const std::string& l) {
    std::cout << l << '\n' << std::flush;
  });
  Engine& e = *engine_;
  driver_->screenshot = [&e](const std::string& f) {
    return saveScreenshot(e, f, e.device().screenWidth, e.device().screenHeight);
  };
  return true;
}

// The visible demo: the script runs in real time; at its end the player takes over.
void WindowRun::playScript() {
  while (driver_ && realNow() >= scriptResume_) {
    auto step = driver_->next(*engine_);
    if (step.kind == ScriptDriver::Step::Kind::Wait) {
      scriptResume_ = realNow() + step.seconds;
      continue;
    }
    driver_.reset();
    // a faulty script ends the game as it does headless, and so does quit
    if (step.kind == ScriptDriver::Step::Kind::Error) {
      std::cerr << "script error: " << step.error << "\n";
      exitCode_ = 2;
      running_ = false;
    }
    if (step.kind == ScriptDriver::Step::Kind::Quit) running_ = false;
  }
}

// A frame only when something changed, or the window asked for one.
void WindowRun::drawFrame() {
  Engine& e = *engine_;
  if (!forceDraw_ && drawn_ == e.changeCount()) return;
  renderer_->draw(e, view());
  SDL_RenderPresent(ren_);
  stats_.frameDrawn();
  drawn_ = e.changeCount();
  forceDraw_ = false;
}

// Sleeps until the next input, due call, script step or tween frame, then takes every event.
void WindowRun::waitForEvents() {
  Engine& e = *engine_;
  double wake = 1e9;
  if (e.nextDue() >= 0) wake = std::min(wake, e.nextDue());
  if (e.tweensRunning()) wake = std::min(wake, realNow() + 1.0 / 60);
  if (driver_) wake = std::min(wake, scriptResume_);
  int timeout = static_cast<int>(std::max(0.0, (wake - realNow()) * 1000.0) + 0.999);
  SDL_Event ev;
  bool got = wake >= 1e8 ? SDL_WaitEvent(&ev) : SDL_WaitEventTimeout(&ev, std::min(timeout, 1 << 30));
  while (got) {
    e.advanceTo(realNow());
    if (!handleAudioEvent(ev) && !handleTextEvent(e, ev)) handleEvent(ev);
    got = SDL_PollEvent(&ev);
  }
}

void WindowRun::handleEvent(const SDL_Event& ev) {
  switch (ev.type) {
    case SDL_QUIT: running_ = false; break;
    case SDL_MOUSEBUTTONDOWN: click(ev.button); break;
    case SDL_FINGERDOWN: touch(ev.tfinger); break;
    case SDL_KEYDOWN: key(ev.key.keysym.sym); break;
    case SDL_WINDOWEVENT: windowEvent(ev.window.event); break;
    case SDL_APP_WILLENTERBACKGROUND: goBackground(); break;
    case SDL_APP_DIDENTERFOREGROUND: comeBack(); break;
    default: break;
  }
}

// A left click taps where it falls (a touch's own click aside: the touch taps already).
void WindowRun::click(const SDL_MouseButtonEvent& b) {
  if (b.button != SDL_BUTTON_LEFT || b.which == SDL_TOUCH_MOUSEID) return;
  int lw = 0, lh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(win_, &lw, &lh);
  SDL_GetRendererOutputSize(ren_, &pw, &ph);
  int px = lw ? b.x * pw / lw : b.x, py = lh ? b.y * ph / lh : b.y;
  engine_->tap(Renderer::toWorld(*engine_, view(), px, py));
}

void WindowRun::touch(const SDL_TouchFingerEvent& f) {
  int pw = 0, ph = 0;
  SDL_GetRendererOutputSize(ren_, &pw, &ph);
  engine_->tap(Renderer::toWorld(*engine_, view(), static_cast<int>(f.x * pw), static_cast<int>(f.y * ph)));
}

// Escape (a phone's back) does what the game's back button would; F12 writes a screenshot.
void WindowRun::key(SDL_Keycode sym) {
  Engine& e = *engine_;
  if (sym == SDLK_ESCAPE || sym == SDLK_AC_BACK) back(e);
  if (sym == SDLK_F12) {
    std::string f = "screenshot-" + std::to_string(std::time(nullptr)) + ".png";
    if (saveScreenshot(e, f, e.device().screenWidth, e.device().screenHeight)) e.device().Log("screenshot " + f);
  }
}

void WindowRun::windowEvent(Uint8 event) {
  if (event == SDL_WINDOWEVENT_MINIMIZED) goBackground();
  if (event == SDL_WINDOWEVENT_RESTORED) comeBack();
  if (event == SDL_WINDOWEVENT_EXPOSED || event == SDL_WINDOWEVENT_SIZE_CHANGED) forceDraw_ = true;
  // the window is the phone's screen: a new shape refits the game to it at once
  if (event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(ren_, &ow, &oh);
    if (ow > 0 && oh > 0) engine_->resizeScreen(ow, oh);
  }
}

void WindowRun::goBackground() {
  if (engine_->paused()) return;
  windowPaused_ = true;
  engine_->setPaused(true);
}

void WindowRun::comeBack() {
  if (!windowPaused_) return;
  windowPaused_ = false;
  engine_->setPaused(false);
}

void WindowRun::shutDown() {
  renderer_.reset();
  engine_->sound().setOutput(nullptr);
  SDL_DestroyRenderer(ren_);
  SDL_DestroyWindow(win_);
  SDL_Quit();
}

}  // namespace

int runWindow(const Options& opt) {
  allocatePicturesInHugePages();
  const auto processStart = std::chrono::steady_clock::now();
#ifdef __GLIBC__
  // pictures come and go by the megabyte: a fixed threshold gives each its own mapping, handed
  // back when it goes, where glibc's sliding one would keep freed pictures in the heap
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  WindowRun run(opt, processStart);
  return run.run();
}

}  // namespace tv
