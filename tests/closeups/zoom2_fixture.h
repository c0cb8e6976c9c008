#pragma once
// The second close-up level as the player meets it: a game started from chosen steps and
// items, the level opened over the first-level view it belongs to, items selected in the box.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "closeups/Zoom1BtnController.h"
#include "closeups/Zoom2BtnController.h"
#include "support/GameFixture.h"

namespace tv::test {

class Zoom2Fixture : public GameFixture {
 protected:
  // The game started from a saved state that `edit` makes.
  void startEdited(const std::function<void(SaveData&)>& edit) {
    startGame(edit);
    z2 = controller<Zoom2BtnController>();
    ASSERT_NE(z2, nullptr);
  }
  // The game started with these steps done and these items held.
  void startWith(const std::vector<int>& flags, const std::vector<int>& held = {}) {
    startEdited([&](SaveData& s) {
      for (int f : flags) s.setFlag(f, true);
      for (int i : held) s.setItem(i, 1);
    });
  }
  // Steps 1 … last done.
  void startAfter(int last, const std::vector<int>& held = {}) {
    std::vector<int> flags;
    for (int f = 1; f <= last; ++f) flags.push_back(f);
    startWith(flags, held);
  }

  // The first-level view that holds second-level view `view`.
  static int levelOneOf(int view) {
    switch (view) {
      case 0:
      case 1: return 0;
      case 2: return 1;
      case 3: return 2;
      case 4: return 4;
      case 5:
      case 6:
      case 7:
      case 8:
      case 9: return 5;
      case 10: return 6;
      case 11: return 3;
      case 12: return 9;
      case 13:
      case 14:
      case 15:
      case 16: return 8;
      case 17:
      case 18:
      case 19: return 10;
      case 20:
      case 21: return 11;
      default: return 12;
    }
  }

  // Opens the level as a first-level hotspot does, with that first-level view beneath it.
  void openView(int view) {
    controller<Zoom1BtnController>()->openZoom1(levelOneOf(view));
    z2->openZoom2(view);
  }

  bool levelOpen() const { return obj("Zoom2Canvas")->group()->interactable; }
  std::string picture() const { return obj("Zoom2Image")->image()->sprite; }
  bool active(const std::string& name) const { return obj(name)->activeInHierarchy(); }

  // Selects the box slot that holds item `item`, as the player taps it.
  void select(int item) {
    for (int n = 1; n <= 6; ++n)
      if (save().box(n) == item) {
        press("ItemWhiteButton" + std::to_string(n));
        return;
      }
    ADD_FAILURE() << "item " << item << " is not in the box";
  }

  // The input blocker takes every tap while a sequence runs.
  bool blocked() const {
    GameObject* hit = engine().hitTest({0, 0});
    return hit && hit->name == "ForegroundImage";
  }

  // Sound effects since trace line `from`, with their time after `t0`.
  std::vector<std::pair<double, std::string>> soundsSince(size_t from, double t0) const {
    std::vector<std::pair<double, std::string>> out;
    for (size_t i = from; i < lines.size(); ++i) {
      std::string ev = event(lines[i]);
      if (ev.rfind("se ", 0) == 0) out.emplace_back(time(lines[i]) - t0, ev.substr(3));
    }
    return out;
  }

  Zoom2BtnController* z2 = nullptr;
};

}  // namespace tv::test
