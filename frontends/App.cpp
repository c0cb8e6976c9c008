/*
 * Turns the command line into Options, and Options into a running engine with its first scene
 * loaded. parseOptions checks and records values without touching the engine; startEngine then
 * applies them in an order where later steps read what earlier ones set. The other helpers open a
 * script file and find the program's folder, from which the default assets path can be built.
 */
#include "frontends/App.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/Ads.h"
#include "platform/AdsHouse.h"
#include "platform/AdsSim.h"
#include "platform/Assets.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Language.h"
#include "platform/Settings.h"
#include "platform/Storage.h"
#include "scenes/Scenes.h"

namespace tv {

namespace {
void usage() {
  std::cerr << "usage: torvanel [--headless] [--script FILE|-] [--data-dir DIR] [--screen WxH] [--dev-build]\n"
               "                [--seed N] [--scene NAME] [--settings FILE] [--lang ja|en]\n";
}

// Players get house ads; headless runs and development builds the simulated network, whose
// labelled boxes tests and scripts read. The setting "ads.provider" overrides both.
void chooseAds(Engine& e, const Options& opt) {
  std::string provider = e.settings().get("ads.provider");
  // An empty setting falls back silently, an unknown one with a warning; either way the run mode
  // then decides.
  if (provider != "house" && provider != "test") {
    if (!provider.empty()) e.device().LogWarning("unknown ads.provider: " + provider);
    provider = opt.headless || opt.devBuild ? "test" : "house";
  }
  e.setAds(provider == "house" ? makeHouseAds(e) : makeSimulatedAds(e));
}
}  // namespace

// NOLINTNEXTLINE(readability-function-cognitive-complexity): one branch per command-line option
std::optional<Options> parseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Steps i onto the option's value, so the loop does not parse it as an option; null when the
    // option came last.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--dev-build") {
      o.devBuild = true;
    } else if (a == "--script" || a == "--data-dir" || a == "--screen" || a == "--seed" || a == "--scene" ||
               a == "--settings" || a == "--assets" || a == "--lang") {
      const char* v = value();
      if (!v) {
        usage();
        return std::nullopt;
      }
      if (a == "--script") o.script = v;
      if (a == "--data-dir") o.dataDir = v;
      if (a == "--scene") o.scene = v;
      if (a == "--settings") o.settings = v;
      if (a == "--assets") o.assetsDir = v;
      if (a == "--lang") {
        o.lang = v;
        if (o.lang != "ja" && o.lang != "en") {
          usage();
          return std::nullopt;
        }
      }
      if (a == "--seed") {
        char* end = nullptr;
        o.seed = std::strtoull(v, &end, 10);
        // Parsing stops at the first character that is no digit, so "12x" leaves end on the x and
        // is refused.
        if (!end || *end) {
          usage();
          return std::nullopt;
        }
      }
      if (a == "--screen") {
        int w = 0, h = 0;
        // Both numbers must lie in 1 to 10000: "1080x1920" passes, while "0x100" and "1080" alone
        // are refused.
        if (std::sscanf(v, "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0 || w > 10000 || h > 10000) {
          usage();
          return std::nullopt;
        }
        o.screenW = w;
        o.screenH = h;
      }
    } else {
      usage();
      return std::nullopt;
    }
  }
  return o;
}

void startEngine(const Options& opt, const std::string& exeDir) {
  Engine& e = Engine::reset();
  // The root comes first because settings.json is read from it below.
  e.assets().root = opt.assetsDir.empty() ? exeDir + "/assets" : opt.assetsDir;
  e.assets().soundExt = opt.soundExt;
  e.assets().spriteExt = opt.spriteExt;
  // With neither an option nor a default folder, the storage keeps the path it already has. This
  // must be settled before the language choice, which reads the storage.
  if (!opt.dataDir.empty()) {
    e.storage().persistentDataPath = opt.dataDir;
  } else if (std::string dir = defaultDataDir(); !dir.empty()) {
    e.storage().persistentDataPath = dir;
  }
  e.settings().loadFile(e.assets().root + "/settings.json");
  // Only a file named on the command line is worth a warning; the result of loading the default
  // one is ignored.
  if (!opt.settings.empty() && !e.settings().loadFile(opt.settings))
    e.device().LogWarning("settings file not read: " + opt.settings);
  // Needs both settings files loaded, as it looks up "ads.provider".
  chooseAds(e, opt);
  e.device().screenWidth = opt.screenW;
  e.device().screenHeight = opt.screenH;
  e.device().developmentBuild = opt.devBuild;
  // Tests whether a seed was given, not its value, so a seed of 0 is honoured; without one the
  // clock makes runs differ.
  e.device().seed(opt.seed ? *opt.seed
                           : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  // the command line's language, else the player's pick, else the device's
  if (!opt.lang.empty())
    e.language().current = Language::fromTag(opt.lang);
  else if (auto picked = Language::readChoice(e.storage()))
    e.language().current = *picked;
  else
    e.language().current = opt.deviceLang ? Language::fromTag(*opt.deviceLang) : Lang::Japanese;
  registerScenes(e);
  // Scenes must be registered by now, or hasScene() could not find the requested one; an unknown
  // name loads the fallback.
  e.loadScene(e.hasScene(opt.scene) ? opt.scene : std::string(kFallbackScene));
  e.advanceTo(0);
}

bool openScript(const std::string& path, std::ifstream& file, std::string& why) {
  // With an error code the directory check does not throw; a missing path simply fails it and is
  // reported by the open below.
  std::error_code ec;
  // a directory opens as a stream that reads nothing, which would pass for an empty script
  if (std::filesystem::is_directory(path, ec)) {
    why = path + " is a directory";
    return false;
  }
  file.open(path);
  if (!file) {
    why = "cannot read " + path;
    return false;
  }
  return true;
}

std::string executableDir() {
  char buf[4096];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  // readlink adds no terminating zero, so the length it returned bounds the string.
  std::string p(buf, static_cast<size_t>(n));
  auto slash = p.rfind('/');
  // "/opt/game/torvanel" gives "/opt/game". A program directly under "/" gives an empty string, to
  // which startEngine's "/assets" still adds up to a valid path.
  return slash == std::string::npos ? "." : p.substr(0, slash);
}

}  // namespace tv
