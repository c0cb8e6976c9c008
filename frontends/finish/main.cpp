// torvanel_finish --data-dir DIR [--seed N]: prints a driver script that, played headless on the
// save in DIR with the same seed (default 1) from the launch, finishes the game. The game is
// played here on a copy of the save, so DIR is left as it was.

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "frontends/App.h"
#include "frontends/finish/Finisher.h"
#include "platform/Engine.h"

namespace {

int usage() {
  std::cerr << "usage: torvanel_finish --data-dir DIR [--seed N]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::string dataDir;
  std::uint64_t seed = 1;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (i + 1 >= argc) return usage();
    std::string v = argv[++i];
    if (a == "--data-dir") {
      dataDir = v;
    } else if (a == "--seed") {
      char* end = nullptr;
      seed = std::strtoull(v.c_str(), &end, 10);
      if (v.empty() || *end) return usage();
    } else {
      return usage();
    }
  }
  if (dataDir.empty()) return usage();

  std::string work = (fs::temp_directory_path() / "torvanel-finish-XXXXXX").string();
  if (!::mkdtemp(work.data())) {
    std::cerr << "torvanel_finish: no temporary folder\n";
    return 1;
  }
  std::error_code ec;
  const fs::path save = fs::path(dataDir) / "SaveData";
  if (fs::is_regular_file(save, ec) && !fs::copy_file(save, fs::path(work) / "SaveData", ec)) {
    std::cerr << "torvanel_finish: cannot read " << save.string() << ": " << ec.message() << "\n";
    fs::remove_all(work, ec);
    return 1;
  }

  tv::Options opt;
  opt.headless = true;
  opt.dataDir = work;
  opt.seed = seed;
  // the game's trace goes to standard output: kept out of the script
  std::ostringstream trace;
  std::streambuf* out = std::cout.rdbuf(trace.rdbuf());
  tv::startEngine(opt, tv::executableDir());
  tv::Finisher finisher(tv::Engine::get());
  const bool finished = finisher.run();
  std::cout.rdbuf(out);
  fs::remove_all(work, ec);

  if (!finished) {
    // the game's last moments show where it stood
    const std::string t = trace.str();
    size_t from = t.size();
    for (int lines = 0; from > 0 && lines <= 30; --from)
      if (t[from - 1] == '\n') ++lines;
    std::cerr << "torvanel_finish: the game's trace ends:\n" << t.substr(from);
    std::cerr << "torvanel_finish: the game cannot be finished: " << finisher.failure() << "\n";
    return 1;
  }
  for (const std::string& line : finisher.script()) std::cout << line << '\n';
  return 0;
}
