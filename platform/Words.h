#pragma once
// A line of text split at its runs of white space.

#include <sstream>
#include <string>
#include <vector>

namespace tv {

inline std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

}  // namespace tv
