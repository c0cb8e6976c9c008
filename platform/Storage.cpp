/*
 * Reads and writes whole files and reports failure by return value. A write goes to a temporary
 * file beside the target, which takes the real name only after the data has been written, flushed
 * and closed; a failure on the way removes the temporary file instead.
 */
#include "platform/Storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace tv {

bool Storage::exists(const std::string& path) const {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> Storage::readAllText(const std::string& path, std::size_t limit) const {
  if (!exists(path)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string out;
  char buf[65536];
  while (out.size() < limit && in) {
    // Asks for no more than the limit still allows: with a limit of 100000 the chunks are 65536
    // and then 34464 bytes.
    in.read(buf, static_cast<std::streamsize>(std::min(sizeof buf, limit - out.size())));
    out.append(buf, static_cast<std::size_t>(in.gcount()));
  }
  // Reaching the end of the file sets eof and fail but not bad, so a short last chunk is no error.
  if (in.bad()) return std::nullopt;
  return out;
}

bool Storage::writeAllText(const std::string& path, const std::string& text) const {
  std::string tmp = path + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  struct stat st {};
  if (fd < 0 && ::lstat(tmp.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    // something that is no file holds the usual name (a folder left there): a name of our own,
    // so that one stray entry cannot stop every save; what holds the name is left alone
    tmp += "-XXXXXX";
    fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    // mkostemp creates the file with mode 0600, so the usual 0644 is set by hand.
    if (fd >= 0 && ::fchmod(fd, 0644) != 0) {
      ::close(fd);
      std::remove(tmp.c_str());
      fd = -1;
    }
  }
  if (fd < 0) return false;
  const char* p = text.data();
  size_t left = text.size();
  bool ok = true;
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n <= 0) {
      ok = false;
      break;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) std::remove(tmp.c_str());
  return ok;
}

std::string Storage::moveAside(const std::string& path, const std::string& suffix) const {
  std::string to = path + suffix;
  return std::rename(path.c_str(), to.c_str()) == 0 ? to : std::string();
}

}  // namespace tv
