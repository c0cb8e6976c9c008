#pragma once
// Plays a game on from whatever its save holds to the result scene, in this process, choosing
// every move from the live game: which step is open, which slot holds the item it needs, where
// each lock stands. Each move is made as a line of the driver script, so the lines played are
// a script that finishes the game when the same save is started headless with the same seed.

#include <string>
#include <vector>

namespace tv {

class DialLock;
class Engine;
class GameObject;

class Finisher {
 public:
  // The engine must have just been started (the first scene loaded, nothing played yet).
  explicit Finisher(Engine& e) : e_(e) {}

  // True when the result scene is reached with the game marked cleared; otherwise failure()
  // names the step that cannot be reached and why.
  bool run();
  const std::vector<std::string>& script() const { return script_; }
  const std::string& failure() const { return failure_; }

 private:
  void act(const std::string& line);
  void tick();
  // Ticks until ready() holds; after `seconds` the game is stuck on `what`.
  template <class Ready>
  void until(double seconds, const std::string& what, Ready ready);

  GameObject* active(const std::string& name) const;
  // A tap on the object's centre would click it now.
  bool pressable(const std::string& name) const;
  // Taps the object once it takes taps; tap() taps it now.
  void press(const std::string& name);
  void tap(const std::string& name);
  bool inScene(const char* name) const;
  template <class T>
  T* controller() const;

  void startGame();
  void toRest();
  bool atRest() const;
  int facing() const;
  void face(int wall);
  void play(int step);
  void move(int step, const std::string& token);
  void needItems(int step) const;
  int slotOf(int item) const;
  void select(int item);
  void setDial(int step, DialLock& lock);
  DialLock& dial(const std::string& family) const;
  void walkFork(int step);
  void awaitStep(int step);
  void escape();

  Engine& e_;
  std::vector<std::string> script_;
  std::string failure_;
  std::string doing_;  // the step under way, for failures
};

}  // namespace tv
