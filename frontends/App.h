#pragma once
// What both frontends share: the command line and setting up the engine from it.

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

namespace tv {

class Engine;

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
  std::string lang;       // "ja" or "en": the language to play in, over the player's pick
  // the device's language tag or locale, followed while the player has picked none; empty (a C or
  // POSIX locale) plays English; none at all (headless) plays the game's own Japanese
  std::optional<std::string> deviceLang;
  std::string soundExt = ".wav";   // the form the sounds are shipped in
  std::string spriteExt = ".png";  // and the pictures
};

// Parses the command line; on a fault prints usage to stderr and returns nullopt.
std::optional<Options> parseOptions(int argc, char** argv);
// The platform's per-user data folder (each frontend defines it); empty when there is none.
std::string defaultDataDir();
// The folder that holds the running program.
std::string executableDir();
// Prepares a fresh engine: folders, settings, screen, seed, scenes; then loads the first scene.
void startEngine(const Options& opt, const std::string& exeDir);

// Opens the script file for reading (a directory is no script); on a fault says why in `why`.
bool openScript(const std::string& path, std::ifstream& file, std::string& why);

int runHeadless(const Options& opt);
int runWindow(const Options& opt);

}  // namespace tv
