/*
 * Parses the command line, then runs headless or windowed; without options exits 2.
 */
#include <cstdio>

#include "frontends/App.h"

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  auto opt = tv::parseOptions(argc, argv);
  if (!opt) return 2;
  return opt->headless ? tv::runHeadless(*opt) : tv::runWindow(*opt);
}
