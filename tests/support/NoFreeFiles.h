#pragma once
// While it lives, the process may open no further file (its descriptor limit is lowered to what
// is open now): every attempt to create a file fails, even for root, whom permissions never stop.

#include <sys/resource.h>
#include <unistd.h>

namespace tv::test {

class NoFreeFiles {
 public:
  NoFreeFiles() {
    ::getrlimit(RLIMIT_NOFILE, &saved_);
    int next = ::dup(0);  // the lowest free descriptor
    if (next >= 0) ::close(next);
    rlimit low = saved_;
    low.rlim_cur = next >= 0 ? static_cast<rlim_t>(next) : 0;
    ::setrlimit(RLIMIT_NOFILE, &low);
  }
  ~NoFreeFiles() { ::setrlimit(RLIMIT_NOFILE, &saved_); }
  NoFreeFiles(const NoFreeFiles&) = delete;
  NoFreeFiles& operator=(const NoFreeFiles&) = delete;

 private:
  rlimit saved_{};
};

}  // namespace tv::test
