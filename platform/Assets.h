#pragma once
// Where sprites and sounds live: <root>/sprites/<name><spriteExt>, <root>/sounds/<path><soundExt>
// (PNG and WAV here; the browser's build ships SVG and MP3).
// A picture with words has its English drawing at <root>/sprites/en/<name><spriteExt>.

#include <map>
#include <set>
#include <string>

namespace tv {

class Assets {
 public:
  std::string root = "assets";
  std::string soundExt = ".wav";
  std::string spriteExt = ".png";
  std::string spriteFile(const std::string& name) const { return root + "/sprites/" + name + spriteExt; }
  std::string soundFile(const std::string& path) const { return root + "/sounds/" + path + soundExt; }
  bool fileExists(const std::string& file) const;
  // The sprite drawn for `name`: its English drawing when playing in English and there is one.
  std::string shownSprite(const std::string& name, bool english);
  // True the first time a name is reported missing, so each is warned about once.
  bool firstMiss(const std::string& key) { return missed_.insert(key).second; }

 private:
  std::set<std::string> missed_;
  std::map<std::string, bool> english_;  // name -> it has an English drawing
};

inline std::string Assets::shownSprite(const std::string& name, bool english) {
  if (!english) return name;
  auto it = english_.find(name);
  if (it == english_.end()) it = english_.emplace(name, fileExists(spriteFile("en/" + name))).first;
  return it->second ? "en/" + name : name;
}

}  // namespace tv
