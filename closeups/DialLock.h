#pragma once
// A dial lock: a row of buttons, each stepping through a few pictures, that opens when every
// button shows its target picture. The states live in the save record; the lock only knows
// which fields they are, so it always works on the record as it is now.

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "state/SaveData.h"

namespace tv {

class GameDirector;

class DialLock {
 public:
  // One state field per button, button 1 first.
  std::vector<int SaveData::*> states;
  // State s shows sprites[s]; the highest state is the last sprite's.
  std::vector<std::string> sprites;
  // Released elsewhere before the lock may open; none when the lock needs nothing.
  std::optional<Step> arming;
  std::vector<int> target;
  // The step the lock releases as it opens.
  Step lock{};
  // The last button's state after the re-arm step; negative when the lock has none.
  int rearm = -1;
  std::vector<GameObject*> buttons;
  // Receives the lock's step; set when the scene's controllers are connected.
  GameDirector* director = nullptr;
  // Shown and hidden with the buttons, but not tappable (the middle blue drawer's fixed column).
  std::vector<GameObject*> fixed;

  // Creates the buttons "<family>Btn1" … on `canvas`, one at each place, each `size` big, hidden,
  // showing the first picture. A tap steps that button's dial; the tap that completes the lock
  // has it checked again 0.5 s later.
  void addButtons(GameObject& canvas, const std::string& family, std::initializer_list<Vec2> places, Vec2 size);
  // Armed, still closed and every state on its target.
  bool opens() const;
  // The re-arm step, then the buttons with their pictures.
  void display();
  void hide();

 private:
  // Steps button k (1-based) and shows its new picture; true when the re-check is due.
  bool tap(int k);
  // Tests the lock again 0.5 s from now and, if it still holds, opens it.
  void recheckLater();
  void showState(size_t i);
};

}  // namespace tv
