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
  static Zoom1View levelOneOf(Zoom2View view) {
    switch (view) {
      case Zoom2View::Shells:
      case Zoom2View::Rocks: return Zoom1View::Reef;
      case Zoom2View::Bottle: return Zoom1View::Beach;
      case Zoom2View::SmallIsland: return Zoom1View::SmallIsland;
      case Zoom2View::Ship: return Zoom1View::Ship;
      case Zoom2View::BlueDrawers:
      case Zoom2View::Paddle:
      case Zoom2View::Stone:
      case Zoom2View::Skillet:
      case Zoom2View::Bonfire: return Zoom1View::CliffFoot;
      case Zoom2View::CliffTop: return Zoom1View::CliffTop;
      case Zoom2View::Leaf: return Zoom1View::BigLeaf;
      case Zoom2View::StrawMat: return Zoom1View::StrawMatPlace;
      case Zoom2View::JungleMat:
      case Zoom2View::Tree:
      case Zoom2View::Pond:
      case Zoom2View::Basket: return Zoom1View::Jungle;
      case Zoom2View::PurpleDrawers:
      case Zoom2View::Chest:
      case Zoom2View::Crystals: return Zoom1View::Cave;
      case Zoom2View::LionStatue:
      case Zoom2View::Flowers: return Zoom1View::LionStatue;
      default: return Zoom1View::Driftwood;
    }
  }

  // Opens the level as a first-level hotspot does, with that first-level view beneath it.
  void openView(Zoom2View view) {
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
