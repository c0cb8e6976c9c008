// Shared by every frontend's storage: names for what is moved out of a file's place.
#include <sys/stat.h>

#include <ctime>

#include "platform/Storage.h"

namespace tv {

std::string Storage::asideSuffix(const std::string& path) {
  const std::string stamp = ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  std::string suffix = stamp;
  struct stat st {};
  for (int n = 1; ::lstat((path + suffix).c_str(), &st) == 0 && n < 1000; ++n) suffix = stamp + "-" + std::to_string(n);
  return suffix;
}

bool Storage::heldByNonFile(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode);
}

}  // namespace tv
