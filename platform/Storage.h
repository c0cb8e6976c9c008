#pragma once
// Whole-file storage in the app's persistent-data folder.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace tv {

class Storage {
 public:
  std::string persistentDataPath = ".";

  bool exists(const std::string& path) const;  // a regular file
  // At most `limit` bytes: a longer file reads as its first `limit` bytes.
  std::optional<std::string> readAllText(const std::string& path, std::size_t limit = SIZE_MAX) const;
  // Writes through a temporary file in the same folder, flushed and renamed over the
  // old one, so a failed or interrupted write leaves the previous file whole.
  bool writeAllText(const std::string& path, const std::string& text) const;
  // Moves a file out of the way under a new name; returns the new path or empty.
  std::string moveAside(const std::string& path, const std::string& suffix) const;

  // ".corrupt-<time>", made unique beside path, for what is moved out of a file's place.
  static std::string asideSuffix(const std::string& path);
  // Something that is neither a file nor a link stands in path's place (a folder left there).
  static bool heldByNonFile(const std::string& path);
};

}  // namespace tv
