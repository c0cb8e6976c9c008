#pragma once
// Runs a shell command (the headless game, in tests) and collects what it prints.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace tv::test {

struct CommandRun {
  int waitStatus = -1;  // as pclose reports it; -1 when the command could not be started
  std::string out;
};

inline CommandRun runCommand(const std::string& cmd) {
  CommandRun r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  r.waitStatus = pclose(p);
  return r;
}

}  // namespace tv::test
