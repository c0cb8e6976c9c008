#pragma once
// The driver script: one command a line, run against the engine.

#include <functional>
#include <istream>
#include <string>
#include <vector>

namespace tv {

class Engine;
class GameObject;

std::string dumpState(Engine& e);
std::string dumpObject(const GameObject& o);

class ScriptDriver {
 public:
  struct Step {
    // End: the script ran out; Quit: it asked the game to end.
    enum class Kind { Wait, End, Quit, Error } kind = Kind::End;
    double seconds = 0;
    std::string error;
  };

  ScriptDriver(std::istream& in, std::function<void(const std::string&)> out);
  // Runs commands up to the next one that lets time pass (Wait), the end, or a fault.
  Step next(Engine& e);
  // How screenshots are taken (the headless frontend renders offscreen).
  std::function<bool(const std::string& file)> screenshot;

 private:
  std::vector<std::string> lines_;
  size_t pos_ = 0;
  std::function<void(const std::string&)> out_;
};

}  // namespace tv
