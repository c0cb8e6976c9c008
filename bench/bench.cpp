// Measures the game in its window: time to first frame, frames and CPU while idle, peak
// memory and wake-ups. Prints figures; asserts nothing.
//
//   torvanel_bench [--seconds N] [--scene NAME] [--data-dir DIR] [--headless-script FILE] [--saves N]
//                  [--window-script FILE]   (the script played in the window for --seconds)
//                  [--music-off 1]          (the window run starts from a save with the music off)
//                  [--load-save BYTES]      (reading a save file of that size)
//                  [--reference FRAMES]     (one full-screen picture drawn the straightforward way)
//                  [--shipped 1]            (the window picks its renderer itself, as players run it)
//                  [--bare-window 1]        (a bare SDL window's first frame, SDL choosing its renderer)

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "frontends/App.h"
#include "platform/Engine.h"
#include "platform/Storage.h"
#include "state/SaveData.h"

namespace {

double seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; }

struct Result {
  rusage use{};
  std::string stderrText;
  double wall = 0;
  double startClockMs = 0;  // when it was started, on the monotonic clock
  long idleSwitches = -1;   // context switches of all its threads over the second half of the run
  long rssKb = -1;          // resident memory just before it was ended
  long threads = -1;        // its threads then
};

double clockMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A number from a running process's /proc status ("VmRSS:", "Threads:"), -1 if not there.
long statusField(pid_t pid, const char* key) {
  long v = -1;
  if (FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r")) {
    char line[256];
    const std::size_t n = std::strlen(key);
    while (std::fgets(line, sizeof line, f))
      if (std::strncmp(line, key, n) == 0) v = std::atol(line + n);
    std::fclose(f);
  }
  return v;
}

// Context switches of every thread of a running process so far.
long switchesOf(pid_t pid) {
  long n = 0;
  const std::string dir = "/proc/" + std::to_string(pid) + "/task";
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* t = readdir(d)) {
      if (t->d_name[0] == '.') continue;
      if (FILE* f = std::fopen((dir + "/" + t->d_name + "/status").c_str(), "r")) {
        char line[256];
        long v = 0;
        while (std::fgets(line, sizeof line, f))
          if (std::sscanf(line, "voluntary_ctxt_switches: %ld", &v) == 1 ||
              std::sscanf(line, "nonvoluntary_ctxt_switches: %ld", &v) == 1)
            n += v;
        std::fclose(f);
      }
    }
    closedir(d);
  }
  return n;
}

// Runs the game with the arguments, ends it after `runFor` seconds (0: let it end), and reports.
Result run(std::vector<std::string> args, double runFor, const std::vector<std::string>& env) {
  int pipeFd[2];
  if (pipe(pipeFd) != 0) std::exit(1);
  auto start = std::chrono::steady_clock::now();
  const double startClock = clockMs();
  pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFd[1], 2);
    close(pipeFd[0]);
    int devnull = open("/dev/null", 1);
    dup2(devnull, 1);
    for (const auto& kv : env) putenv(const_cast<char*>(kv.c_str()));
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(pipeFd[1]);
  Result r;
  r.startClockMs = startClock;
  if (runFor > 0) {
    std::this_thread::sleep_for(std::chrono::duration<double>(runFor / 2));
    const long half = switchesOf(pid);
    std::this_thread::sleep_for(std::chrono::duration<double>(runFor / 2));
    r.idleSwitches = switchesOf(pid) - half;
    r.rssKb = statusField(pid, "VmRSS:");
    r.threads = statusField(pid, "Threads:");
    kill(pid, SIGTERM);
  }
  char buf[4096];
  ssize_t n;
  while ((n = read(pipeFd[0], buf, sizeof buf)) > 0) r.stderrText.append(buf, static_cast<size_t>(n));
  int status = 0;
  wait4(pid, &status, 0, &r.use);
  r.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return r;
}

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return seconds(u.ru_utime) + seconds(u.ru_stime);
}

// The straightforward way to show one full-screen picture, every frame: load the PNG, make a
// texture, copy it scaled to the window, present. Then, for scale, the copy and present alone
// with the texture kept. The window as the game's (the phone screen fitted to the desktop), SDL's
// software renderer drawing into the window's own pixels.
// The game's 1080 x 1920, shrunk to nine tenths of the desktop where that is smaller.
std::pair<int, int> gameWindowSize() {
  SDL_DisplayMode dm{};
  int w = 1080, h = 1920;
  if (SDL_GetDesktopDisplayMode(0, &dm) == 0 && dm.w > 0) {
    double k = std::min(1.0, std::min(dm.w * 0.9 / w, dm.h * 0.9 / h));
    w = static_cast<int>(w * k);
    h = static_cast<int>(h * k);
  }
  return {w, h};
}

int reference(const std::string& png, int frames) {
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  const auto [w, h] = gameWindowSize();
  SDL_Window* win = SDL_CreateWindow("reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
  SDL_Renderer* r = win ? SDL_CreateRenderer(win, -1, 0) : nullptr;
  if (!r) return 1;
  auto frame = [&](SDL_Texture* tex) {
    SDL_RenderCopy(r, tex, nullptr, nullptr);
    SDL_RenderPresent(r);
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {}
  };
  const double t0 = cpuSeconds();
  for (int i = 0; i < frames; ++i) {
    SDL_Surface* s = IMG_Load(png.c_str());
    SDL_Texture* tex = s ? SDL_CreateTextureFromSurface(r, s) : nullptr;
    if (!tex) return 1;
    SDL_FreeSurface(s);
    frame(tex);
    SDL_DestroyTexture(tex);
  }
  const double t1 = cpuSeconds();
  SDL_Surface* s = IMG_Load(png.c_str());
  SDL_Texture* tex = SDL_CreateTextureFromSurface(r, s);
  SDL_FreeSurface(s);
  const double t2 = cpuSeconds();
  for (int i = 0; i < frames; ++i) frame(tex);
  const double t3 = cpuSeconds();
  std::printf(
      "reference, %s in a %dx%d window: %.2f ms of CPU a frame over %d frames; the copy and present "
      "alone %.2f ms\n",
      png.substr(png.rfind('/') + 1).c_str(), w, h, (t1 - t0) * 1000 / frames, frames, (t3 - t2) * 1000 / frames);
  SDL_DestroyTexture(tex);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(win);
  SDL_Quit();
  return 0;
}

// A bare SDL program: a window of the game's size, the renderer SDL picks itself, one cleared frame
// presented; prints when that frame was shown, on the monotonic clock, as the game's stats do.
int bareWindow() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  const auto [w, h] = gameWindowSize();
  SDL_Window* win = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
  SDL_Renderer* r = win ? SDL_CreateRenderer(win, -1, 0) : nullptr;
  if (!r) return 1;
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
  const double shown = clockMs();
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(r, &info);
  std::fprintf(stderr, "stats frames 1 first-frame-ms 0 last-frame-ms 0 renderer %s first-frame-clock-ms %.3f\n",
               info.name ? info.name : "?", shown);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(win);
  SDL_Quit();
  return 0;
}

// The first frame's time after the process was started, from its stats line, or -1.
double firstFrameAfterStart(const Result& r) {
  const char* s = std::strstr(r.stderrText.c_str(), "first-frame-clock-ms ");
  double at = -1;
  if (!s || std::sscanf(s, "first-frame-clock-ms %lf", &at) != 1 || at < 0) return -1;
  return at - r.startClockMs;
}

std::string rendererOf(const Result& r) {
  char name[64] = "?";
  if (const char* s = std::strstr(r.stderrText.c_str(), " renderer ")) std::sscanf(s, " renderer %63s", name);
  return name;
}

// A save file of about `bytes` bytes: every field, then unknown keys up to the size.
std::string longSave(std::size_t bytes) {
  std::string text = tv::SaveData().toJson();
  text.pop_back();
  for (int i = 0; text.size() + 16 < bytes; ++i) text += ",\"Key" + std::to_string(i) + "\":0";
  return text + "}";
}

// A fresh engine with no trace whose data folder is `dir`, for the save benchmarks.
bool quietEngineIn(const std::string& dir) {
  tv::Engine& e = tv::Engine::reset();
  e.setTraceSink(nullptr);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return false;
  e.storage().persistentDataPath = dir;
  return true;
}

}  // namespace

// NOLINTNEXTLINE(readability-function-cognitive-complexity): one branch per benchmark
int main(int argc, char** argv) {
  double idle = 10;
  std::string scene = "03_GameScene";
  std::string dataDir = "/tmp/torvanel-bench";
  std::string script;
  int saves = 0;
  std::string windowScript;
  bool musicOff = false;
  long loadBytes = 0;
  int referenceFrames = 0;
  bool shipped = false;
  bool bare = false;
  bool bareChild = false;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--seconds") idle = std::atof(argv[i + 1]);
    if (a == "--scene") scene = argv[i + 1];
    if (a == "--data-dir") dataDir = argv[i + 1];
    if (a == "--headless-script") script = argv[i + 1];
    if (a == "--saves") saves = std::atoi(argv[i + 1]);
    if (a == "--window-script") windowScript = argv[i + 1];
    if (a == "--music-off") musicOff = std::atoi(argv[i + 1]) != 0;
    if (a == "--load-save") loadBytes = std::atol(argv[i + 1]);
    if (a == "--reference") referenceFrames = std::atoi(argv[i + 1]);
    if (a == "--shipped") shipped = std::atoi(argv[i + 1]) != 0;
    if (a == "--bare-window") bare = std::atoi(argv[i + 1]) != 0;
    if (a == "--bare-window-child") bareChild = true;
  }
  std::string game = tv::executableDir() + "/torvanel";

  if (bareChild) return bareWindow();
  if (bare) {
    // the median of five starts, each a process of its own
    auto median = [](const std::vector<std::string>& env, std::string& renderer) {
      std::vector<double> firsts;
      for (int i = 0; i < 5; ++i) {
        Result b = run({tv::executableDir() + "/torvanel_bench", "--bare-window-child", "1"}, 0, env);
        firsts.push_back(firstFrameAfterStart(b));
        renderer = rendererOf(b);
      }
      std::sort(firsts.begin(), firsts.end());
      return firsts[2];
    };
    std::string own, soft;
    const double ownMs = median({}, own);
    const double softMs = median({"SDL_FRAMEBUFFER_ACCELERATION=0", "SDL_RENDER_DRIVER=software"}, soft);
    std::printf(
        "bare SDL window: first frame %.1f ms after the start with the renderer SDL picks (%s), %.1f ms with "
        "its software renderer (medians of 5)\n",
        ownMs, own.c_str(), softMs);
    return ownMs < 0 || softMs < 0 ? 1 : 0;
  }

  if (referenceFrames > 0) return reference(tv::executableDir() + "/assets/sprites/North_00_Bg1.png", referenceFrames);

  if (loadBytes > 0) {
    if (!quietEngineIn(dataDir)) return 1;
    const std::string text = longSave(static_cast<std::size_t>(loadBytes));
    if (!tv::Engine::get().storage().writeAllText(dataDir + "/SaveData", text)) return 1;
    tv::SaveData::ResetForTests();
    auto t0 = std::chrono::steady_clock::now();
    const int hintNum = tv::SaveData::Instance().HintNum;
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("load: a %zu-byte save file read in %.1f ms (HintNum %d)\n", text.size(), ms, hintNum);
    return 0;
  }

  if (saves > 0) {
    // the whole record written to the file, flushed and renamed, as every step does
    if (!quietEngineIn(dataDir)) return 1;
    tv::SaveData& record = tv::SaveData::Instance();
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < saves; ++i) {
      record.HintNum = 1 + i % 55;
      record.Save();
    }
    double each = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / saves;
    std::printf("save: %.3f ms each over %d saves\n", each, saves);
    return 0;
  }

  if (!script.empty()) {
    Result h = run({game, "--headless", "--data-dir", dataDir, "--seed", "1", "--script", script}, 0, {});
    std::printf("headless script: cpu %.3f s (user %.3f, sys %.3f), wall %.3f s, peak memory %.1f MB\n",
                seconds(h.use.ru_utime) + seconds(h.use.ru_stime), seconds(h.use.ru_utime), seconds(h.use.ru_stime),
                h.wall, h.use.ru_maxrss / 1024.0);
    return 0;
  }

  if (musicOff) {
    // a player past the first-run pages and prompts who turned the music off
    if (!quietEngineIn(dataDir)) return 1;
    tv::SaveData& record = tv::SaveData::Instance();
    record.BGM = false;
    record.Tutorial = false;
    record.DL = false;
    record.Save();
  }

  // the window: SDL's software path, as on a machine without a GPU
  std::vector<std::string> args = {game, "--scene", scene, "--data-dir", dataDir, "--seed", "1"};
  if (!windowScript.empty()) {
    args.push_back("--script");
    args.push_back(windowScript);
  }
  std::vector<std::string> env = {"TORVANEL_STATS=1", "SDL_AUDIODRIVER=dummy"};
  if (!shipped) {
    env.push_back("SDL_FRAMEBUFFER_ACCELERATION=0");
    env.push_back("SDL_RENDER_DRIVER=software");
  }
  Result w = run(args, idle, env);
  long frames = -1;
  double firstMs = -1, lastMs = -1;
  if (const char* s = std::strstr(w.stderrText.c_str(), "stats frames "))
    std::sscanf(s, "stats frames %ld first-frame-ms %lf last-frame-ms %lf", &frames, &firstMs, &lastMs);
  const double cpu = seconds(w.use.ru_utime) + seconds(w.use.ru_stime);
  std::printf(
      "window, %s, %.0f s: first frame %.1f ms, frames %ld, last frame at %.1f s, cpu %.3f s (%.2f ms a frame), "
      "peak memory %.1f MB, context switches %ld, %.1f a second over the last %.0f s; renderer %s, first frame "
      "%.1f ms after the start, at the end %.1f MB resident in %ld threads\n",
      scene.c_str(), idle, firstMs, frames, lastMs / 1000, cpu, frames > 0 ? cpu * 1000 / frames : 0.0,
      w.use.ru_maxrss / 1024.0, w.use.ru_nvcsw + w.use.ru_nivcsw, w.idleSwitches / (idle / 2), idle / 2,
      rendererOf(w).c_str(), firstFrameAfterStart(w), w.rssKb / 1024.0, w.threads);
  return frames < 0 ? 1 : 0;
}
