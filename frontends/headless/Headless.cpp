/*
 * Plays a script against the engine and turns the outcome into an exit code: 0 when the script
 * ends or quits, 2 when it cannot be opened or a command fails. The loop alternates between the
 * driver, which runs commands up to a wait, and the engine, which is advanced by that wait.
 */
#include <SDL.h>
#include <SDL_ttf.h>

#include <fstream>
#include <iostream>

#include "frontends/App.h"
#include "frontends/headless/Driver.h"
#include "frontends/sdl/Renderer.h"
#include "platform/Device.h"
#include "platform/Engine.h"

namespace tv {

// No window, no audio device, virtual time: the script decides how time passes.
int runHeadless(const Options& opt) {
  startEngine(opt, executableDir());
  Engine& e = Engine::get();
  if (opt.script.empty()) return 0;
  std::ifstream file;
  std::string why;
  if (opt.script != "-" && !openScript(opt.script, file, why)) {
    std::cerr << "script error: " << why << "\n";
    return 2;
  }
  std::istream& in = opt.script == "-" ? std::cin : file;
  // Flushed line by line, so a program reading the output gets each dump before the next command
  // runs.
  ScriptDriver driver(in, [](const std::string& line) { std::cout << line << '\n' << std::flush; });
  driver.screenshot = [&e](const std::string& f) {
    return saveScreenshot(e, f, e.device().screenWidth, e.device().screenHeight);
  };
  while (true) {
    auto step = driver.next(e);
    switch (step.kind) {
      case ScriptDriver::Step::Kind::Wait: e.advance(step.seconds); break;
      case ScriptDriver::Step::Kind::End:
      case ScriptDriver::Step::Kind::Quit:
        if (TTF_WasInit()) TTF_Quit();
        return 0;
      case ScriptDriver::Step::Kind::Error: std::cerr << "script error: " << step.error << "\n"; return 2;
    }
  }
}

}  // namespace tv
