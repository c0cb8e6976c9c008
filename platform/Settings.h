#pragma once
// Deployment values (links, ad unit identifiers) from assets/settings.json or --settings.

#include <map>
#include <string>

namespace tv {

class Settings {
 public:
  bool loadFile(const std::string& path);  // merges the file's string values
  void set(const std::string& key, const std::string& value) { values_[key] = value; }
  std::string get(const std::string& key) const;  // empty when missing

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace tv
