/*
 * Checks that a path leads to a regular file; directories and failed lookups give false.
 */
#include "platform/Assets.h"

#include <sys/stat.h>

namespace tv {

bool Assets::fileExists(const std::string& file) const {
  struct stat st {};
  return ::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace tv
