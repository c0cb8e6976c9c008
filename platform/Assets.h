#pragma once
// Where sprites and sounds live: <root>/sprites/<name>.png, <root>/sounds/<path><soundExt>
// (WAV here; the browser's build ships MP3).

#include <set>
#include <string>

namespace tv {

class Assets {
 public:
  std::string root = "assets";
  std::string soundExt = ".wav";
  std::string spriteFile(const std::string& name) const { return root + "/sprites/" + name + ".png"; }
  std::string soundFile(const std::string& path) const { return root + "/sounds/" + path + soundExt; }
  bool fileExists(const std::string& file) const;
  // True the first time a name is reported missing, so each is warned about once.
  bool firstMiss(const std::string& key) { return missed_.insert(key).second; }

 private:
  std::set<std::string> missed_;
};

}  // namespace tv
