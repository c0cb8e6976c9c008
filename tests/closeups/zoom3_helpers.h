#pragma once
// The third close-up level seen from the player's side: start from a chosen record, open a
// view, press the lock buttons by name, look at the picture and the buttons.

#include <functional>
#include <initializer_list>
#include <string>

#include "closeups/Zoom1BtnController.h"
#include "closeups/Zoom3BtnController.h"
#include "support/GameFixture.h"

namespace tv::test {

class Zoom3Test : public GameFixture {
 protected:
  // Starts the game with these steps done (and `edit` applied), past the loading screen.
  void startWith(std::initializer_list<int> flags, const std::function<void(SaveData&)>& edit = {}) {
    startFrom([&](SaveData& s) {
      s.Tutorial = false;
      for (int f : flags) s.setFlag(f, true);
      if (edit) edit(s);
    });
    loadGame();
  }

  Zoom3BtnController* zoom3() const {
    GameObject* o = obj("Zoom3BtnController");
    return o ? dynamic_cast<Zoom3BtnController*>(o->behaviours().front().get()) : nullptr;
  }
  Zoom1BtnController* zoom1() const {
    GameObject* o = obj("Zoom1BtnController");
    return o ? dynamic_cast<Zoom1BtnController*>(o->behaviours().front().get()) : nullptr;
  }

  // Opens the view as the second level does.
  void open3(Zoom3View view) { zoom3()->openZoom3(view); }

  // Presses `name` `times` times.
  void pressTimes(const std::string& name, int times) {
    for (int i = 0; i < times; ++i) press(name);
  }

  std::string picture() const { return obj("Zoom3Image")->image()->sprite; }
  std::string sprite(const std::string& name) const { return obj(name)->image()->sprite; }
  bool active(const std::string& name) const {
    GameObject* o = obj(name);
    return o && o->activeInHierarchy();
  }
  bool zoom3Open() const { return obj("Zoom3Canvas")->group()->interactable; }
};

}  // namespace tv::test
