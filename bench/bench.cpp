// Measures the game in its window: time to first frame, frames and CPU while idle, peak
// memory and wake-ups. Prints figures; asserts nothing.
//
//   torvanel_bench [--seconds N] [--scene NAME] [--data-dir DIR] [--headless-script FILE] [--saves N]
//                  [--window-script FILE]   (the script played in the window for --seconds)

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/Engine.h"
#include "platform/Storage.h"
#include "state/SaveData.h"

namespace {

std::string exeDir() {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  std::string p(buf, n > 0 ? static_cast<size_t>(n) : 0);
  return p.substr(0, p.rfind('/'));
}

double seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; }

struct Result {
  rusage use{};
  std::string stderrText;
  double wall = 0;
};

// Runs the game with the arguments, ends it after `runFor` seconds (0: let it end), and reports.
Result run(std::vector<std::string> args, double runFor, const std::vector<std::string>& env) {
  int pipeFd[2];
  if (pipe(pipeFd) != 0) std::exit(1);
  auto start = std::chrono::steady_clock::now();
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
  if (runFor > 0) {
    std::this_thread::sleep_for(std::chrono::duration<double>(runFor));
    kill(pid, SIGTERM);
  }
  Result r;
  char buf[4096];
  ssize_t n;
  while ((n = read(pipeFd[0], buf, sizeof buf)) > 0) r.stderrText.append(buf, static_cast<size_t>(n));
  int status = 0;
  wait4(pid, &status, 0, &r.use);
  r.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  double idle = 10;
  std::string scene = "03_GameScene";
  std::string dataDir = "/tmp/torvanel-bench";
  std::string script;
  int saves = 0;
  std::string windowScript;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--seconds") idle = std::atof(argv[i + 1]);
    if (a == "--scene") scene = argv[i + 1];
    if (a == "--data-dir") dataDir = argv[i + 1];
    if (a == "--headless-script") script = argv[i + 1];
    if (a == "--saves") saves = std::atoi(argv[i + 1]);
    if (a == "--window-script") windowScript = argv[i + 1];
  }
  std::string game = exeDir() + "/torvanel";

  if (saves > 0) {
    // the whole record written to the file, flushed and renamed, as every step does
    tv::Engine& e = tv::Engine::reset();
    e.setTraceSink(nullptr);
    std::string mk = "mkdir -p " + dataDir;
    if (std::system(mk.c_str()) != 0) return 1;
    e.storage().persistentDataPath = dataDir;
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

  // the window: SDL's software path, as on a machine without a GPU
  std::vector<std::string> args = {game, "--scene", scene, "--data-dir", dataDir, "--seed", "1"};
  if (!windowScript.empty()) {
    args.push_back("--script");
    args.push_back(windowScript);
  }
  Result w = run(args, idle,
                 {"TORVANEL_STATS=1", "SDL_FRAMEBUFFER_ACCELERATION=0", "SDL_RENDER_DRIVER=software", "SDL_AUDIODRIVER=dummy"});
  long frames = -1;
  double firstMs = -1, lastMs = -1;
  if (const char* s = std::strstr(w.stderrText.c_str(), "stats frames "))
    std::sscanf(s, "stats frames %ld first-frame-ms %lf last-frame-ms %lf", &frames, &firstMs, &lastMs);
  std::printf("window, %s, %.0f s: first frame %.1f ms, frames %ld, last frame at %.1f s, cpu %.3f s, "
              "peak memory %.1f MB, context switches %ld\n",
              scene.c_str(), idle, firstMs, frames, lastMs / 1000, seconds(w.use.ru_utime) + seconds(w.use.ru_stime),
              w.use.ru_maxrss / 1024.0, w.use.ru_nvcsw + w.use.ru_nivcsw);
  return frames < 0 ? 1 : 0;
}
