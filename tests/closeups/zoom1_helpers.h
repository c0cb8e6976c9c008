#pragma once
// The first close-up level seen from the player's side: open a view from its wall, look at
// the picture and the hotspots, pick an item from the box.

#include <initializer_list>
#include <string>

#include "closeups/Zoom1BtnController.h"
#include "support/GameFixture.h"

namespace tv::test {

class Zoom1Test : public GameFixture {
 protected:
  // Starts the game with these steps done (and these items held), past the loading screen.
  void startWith(std::initializer_list<int> flags, std::initializer_list<int> heldItems = {}) {
    startFrom([&](SaveData& s) {
      s.Tutorial = false;
      for (int f : flags) s.setFlag(f, true);
      for (int i : heldItems) s.setItem(i, 1);
    });
    loadGame();
  }

  Zoom1BtnController* zoom1() const {
    GameObject* o = obj("Zoom1BtnController");
    return o ? dynamic_cast<Zoom1BtnController*>(o->behaviours().front().get()) : nullptr;
  }

  // Turns to the view's wall and taps the wall hotspot that opens it.
  void openView(Zoom1View view) {
    static const char* const opener[] = {"NorthBtn1", "NorthBtn2", "NorthBtn3", "EastBtn1",  "EastBtn2",
                                         "EastBtn3",  "EastBtn4",  "SouthBtn1", "SouthBtn2", "SouthBtn3",
                                         "WestBtn1",  "WestBtn2",  "WestBtn3"};
    const int n = number(view);
    int turnsRight = n <= 2 ? 0 : n <= 6 ? 1 : n <= 9 ? 2 : 0;
    for (int k = 0; k < turnsRight; ++k) {
      press("RButton");
      wait(0.3);
    }
    if (n >= 10) {
      press("LButton");
      wait(0.3);
    }
    press(opener[n]);
  }

  // Selects the slot that holds `item`, as a player taps its white button.
  void selectItem(int item) {
    for (int slot = 1; slot <= 6; ++slot)
      if (save().box(slot) == item) {
        press("ItemWhiteButton" + std::to_string(slot));
        return;
      }
    ADD_FAILURE() << "item " << item << " is not in the box";
  }

  // Taps hotspot k of the first level.
  GameObject* tapHotspot(int k) { return press("Zoom1Btn" + std::to_string(k)); }

  std::string picture() const { return obj("Zoom1Image")->image()->sprite; }
  bool active(const std::string& name) const {
    GameObject* o = obj(name);
    return o && o->activeInHierarchy();
  }
  bool zoom1Open() const { return obj("Zoom1Canvas")->group()->interactable; }
  float whiteAlpha() const { return obj("CanvasWhiteGame")->group()->alpha; }
  float blackAlpha() const { return obj("CanvasBlackGame")->group()->alpha; }
  bool blockerOn() const { return obj("ForegroundCanvas")->canvas()->enabled; }

  // Time of each event equal to `ev`, relative to `t0`.
  std::vector<double> timesOf(const std::string& ev, double t0) const {
    std::vector<double> out;
    for (const auto& l : lines)
      if (event(l) == ev) out.push_back(time(l) - t0);
    return out;
  }
};

}  // namespace tv::test
