#pragma once
// What both frontends share: the command line and setting up the engine from it.

#include <cstdint>
#include <optional>
#include <string>

namespace tv {

struct Options {
  bool headless = false;
  std::string script;  // "-" reads standard input
  std::string dataDir;
  int screenW = 1080;
  int screenH = 1920;
  bool devBuild = false;
  std::optional<std::uint64_t> seed;
  std::string scene = "01_SplashScene";
  std::string settings;
  std::string assetsDir;  // default: assets/ beside the executable
  std::string soundExt = ".wav";  // the form the sounds are shipped in
};

// Parses the command line; on a fault prints usage to stderr and returns nullopt.
std::optional<Options> parseOptions(int argc, char** argv);
// The platform's per-user data folder (each frontend defines it); empty when there is none.
std::string defaultDataDir();
// The folder that holds the running program.
std::string executableDir();
// Prepares a fresh engine: folders, settings, screen, seed, scenes; then loads the first scene.
void startEngine(const Options& opt, const std::string& exeDir);

int runHeadless(const Options& opt);
int runWindow(const Options& opt);

}  // namespace tv
