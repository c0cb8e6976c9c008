// Random play: a seeded monkey taps random points and whatever buttons are on screen, waits
// random times, sends the app to the background and switches the network and the ad fill on
// and off, from a fresh game or from a game some steps in. After every action the game must
// hold together: item states only move forward, the hint stage is the lowest step not
// released, the box shows the held items in ascending order, no soft lock, no error logged;
// and left alone at a wall, the game falls idle.
// Whatever state a seed's play ends in, saved, the finisher's script must finish the game from it.
//   MONKEY_SEEDS=N    how many seeds (default 12, 6 under sanitizers)
//   MONKEY_ACTIONS=N  actions per seed (default 2500, 1000 under sanitizers)

#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <random>

#include "game/PlayThrough.h"
#include "support/GameFixture.h"

namespace tv::test {
namespace {

int envInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

// The screen in world units (the default phone screen, 9:16).
constexpr float kHalfWidth = 289, kHalfHeight = 514;

class Monkey : public GameFixture {
 protected:
  // A game with steps 1 … done already, as the step table leaves them, idle on the north wall.
  void startAfterStep(int done) {
    auto items = play::itemsAfter(done);
    startGame([&](SaveData& s) {
      std::vector<int> held;
      for (int n = 1; n <= done; ++n) s.setFlag(n, true);
      for (int k = 1; k <= 26; ++k) {
        s.setItem(k, items[static_cast<size_t>(k)]);
        if (items[static_cast<size_t>(k)] == 1) held.push_back(k);
      }
      for (int slot = 1; slot <= 6; ++slot)
        s.setBox(slot, slot <= static_cast<int>(held.size()) ? held[static_cast<size_t>(slot - 1)] : 0);
      s.HintNum = done + 1;
    });
  }

  // Every active button, in tree order; on the title only the way into the game and the
  // prompts, never the reset (which rightly takes every item back).
  std::vector<GameObject*> activeButtons() const {
    std::vector<GameObject*> out;
    if (!engine().scene()) return out;
    const bool title = engine().scene()->name == "02_TitleScene";
    for (const auto& r : engine().scene()->roots())
      visitTree(*r, [&](GameObject& o) {
        if (!o.activeInHierarchy() || !o.button()) return;
        if (title && o.name != "Btn_New" && o.name != "DLBtn1" && o.name != "DLBtn2" && o.name != "ATTBtn") return;
        out.push_back(&o);
      });
    return out;
  }

  // A random button on screen that a tap on its centre would reach now; null when a few picks
  // find none. (The walls turned away lie off screen, where no finger can tap.)
  GameObject* reachableButton() {
    auto buttons = activeButtons();
    for (int pick = 0; pick < 8 && !buttons.empty(); ++pick) {
      GameObject* b = buttons[std::uniform_int_distribution<size_t>(0, buttons.size() - 1)(rng)];
      Vec2 p = b->position();
      if (std::abs(p.x) <= kHalfWidth && std::abs(p.y) <= kHalfHeight && engine().hitTest(p) == b) return b;
    }
    return nullptr;
  }

  std::string act() {
    std::uniform_real_distribution<float> x(-kHalfWidth, kHalfWidth), y(-kHalfHeight, kHalfHeight);
    const bool title = engine().scene() && engine().scene()->name == "02_TitleScene";
    int roll = std::uniform_int_distribution<int>(0, 99)(rng);
    if (roll < 45) {
      if (GameObject* b = reachableButton()) {
        // the tap may end the scene and the button with it
        std::string name = b->name;
        engine().tap(b->position());
        return "press " + name;
      }
    }
    if (roll < 75 && !title) {
      Vec2 p{x(rng), y(rng)};
      engine().tap(p);
      return "tap " + std::to_string(p.x) + " " + std::to_string(p.y);
    }
    if (roll < 98) {
      // mostly short waits, now and then long enough for a whole sequence
      double s = roll < 94 ? std::uniform_real_distribution<double>(0, 1.2)(rng)
                           : std::uniform_real_distribution<double>(2, 26)(rng);
      wait(s);
      return "wait " + std::to_string(s);
    }
    if (roll == 99) {
      // the network comes and goes, and the ad network sometimes has nothing to show
      Device& d = engine().device();
      if (std::uniform_int_distribution<int>(0, 1)(rng)) {
        d.internetReachable = !d.internetReachable;
        return d.internetReachable ? "network on" : "network off";
      }
      d.adNetworkFills = !d.adNetworkFills;
      return d.adNetworkFills ? "ads fill" : "ads nofill";
    }
    engine().setPaused(true);
    wait(std::uniform_real_distribution<double>(0, 5)(rng));
    engine().setPaused(false);
    return "background and back";
  }

  void check(const std::string& after) {
    SaveData& s = save();
    int lowestOpen = 55;
    for (int n = 54; n >= 1; --n)
      if (!s.flag(n)) lowestOpen = n;
    ASSERT_EQ(s.HintNum, lowestOpen) << after;

    std::vector<int> held;
    for (int k = 1; k <= 26; ++k) {
      ASSERT_GE(s.item(k), items_[static_cast<size_t>(k)]) << "Item" << k << " went back, " << after;
      items_[static_cast<size_t>(k)] = s.item(k);
      if (s.item(k) == 1) held.push_back(k);
    }
    if (held.size() <= 6) {
      for (int slot = 1; slot <= 6; ++slot)
        ASSERT_EQ(s.box(slot), slot <= static_cast<int>(held.size()) ? held[static_cast<size_t>(slot - 1)] : 0)
            << "Box" << slot << ", " << after;
    }

    for (; seenLines_ < lines.size(); ++seenLines_) {
      const std::string ev = event(lines[seenLines_]);
      ASSERT_NE(ev.rfind("error ", 0), 0u) << lines[seenLines_] << ", " << after;
      if (ev.rfind("scene ", 0) == 0) {
        sceneStart_ = time(lines[seenLines_]);
        named_.clear();
      }
    }

    if (boxOnShow()) expectBoxDrawn(after);
    expectAWayOn(after);
  }

  // No soft lock: the input blocker never stays on longer than the longest sequence, and when
  // nothing covers the screen the player can always leave what is open, or turn at a wall.
  // A state must last a while to count: some endings bring the back button back 0.5 s later.
  void expectAWayOn(const std::string& after) {
    const double now = engine().now();
    GameObject* blocker =
        engine().scene() && engine().scene()->name == "03_GameScene" ? named("ForegroundCanvas") : nullptr;
    if (blocker && blocker->canvas()->enabled) {
      if (blockedSince_ < 0) blockedSince_ = now;
      ASSERT_LT(now - blockedSince_, 40) << "the input blocker stays on, " << after;
    } else {
      blockedSince_ = -1;
    }

    std::string missing = blocker && !blocker->canvas()->enabled ? missingWayOn() : "";
    if (missing.empty()) {
      strandedSince_ = -1;
      return;
    }
    if (strandedSince_ < 0) strandedSince_ = now;
    ASSERT_LT(now - strandedSince_, 3) << missing << " cannot be tapped, " << after;
  }

  // With the menu button in reach nothing covers the game screen; then the back button must be
  // in reach while a close-up or the item view is open, and the wall arrows at a wall.
  std::string missingWayOn() {
    if (engine().now() - sceneStart_ < 5) return "";
    auto reachable = [](GameObject* b) {
      return b && b->activeInHierarchy() && b->button() && b->button()->interactable &&
             engine().hitTest(b->position()) == b;
    };
    if (!reachable(named("MenuButton"))) return "";
    GameObject* zoom1 = named("Zoom1Canvas");
    GameObject* view = named("ItemViewImage");
    if ((zoom1 && zoom1->group()->interactable) || (view && view->activeSelf()))
      return reachable(named("BackButton")) ? "" : "BackButton";
    if (!reachable(named("LButton"))) return "LButton";
    if (!reachable(named("RButton"))) return "RButton";
    return "";
  }

  // The game scene at rest: past the box's first rebuild, no sequence holding the input
  // blocker, no story on screen. The box pictures then show the record's slots.
  bool boxOnShow() {
    if (!engine().scene() || engine().scene()->name != "03_GameScene") return false;
    if (engine().now() - sceneStart_ < 0.6) return false;
    GameObject* blocker = named("ForegroundCanvas");
    GameObject* story = named("StoryCanvas");
    return blocker && story && !blocker->canvas()->enabled && !story->group()->blocksRaycasts;
  }

  void expectBoxDrawn(const std::string& after) {
    for (int slot = 1; slot <= 6; ++slot) {
      GameObject* picture = named("ItemBoxImage" + std::to_string(slot));
      ASSERT_NE(picture, nullptr);
      int item = save().box(slot);
      ASSERT_EQ(picture->activeSelf(), item != 0) << "ItemBoxImage" << slot << ", " << after;
      if (item != 0) {
        char want[24];
        std::snprintf(want, sizeof want, "ItemBoxImageC%02d", item);
        ASSERT_EQ(picture->image()->sprite, want) << after;
      }
    }
  }

  // The scene's object so named, looked up once per scene.
  GameObject* named(const std::string& name) {
    auto [at, fresh] = named_.try_emplace(name, nullptr);
    if (fresh) at->second = obj(name);
    return at->second;
  }

  void play(unsigned seed, int actions) {
    rng.seed(seed);
    engine().device().seed(seed);
    items_.fill(0);
    for (int k = 1; k <= 26; ++k) items_[static_cast<size_t>(k)] = save().item(k);
    std::vector<std::string> recent;
    int lastIdleCheck = 0;
    for (int i = 0; i < actions; ++i) {
      std::string what = act();
      recent.push_back(what);
      if (recent.size() > 12) recent.erase(recent.begin());
      std::string history;
      for (const auto& r : recent) history += "\n  " + r;
      check("action " + std::to_string(i) + " of seed " + std::to_string(seed) + ", the last ones:" + history);
      if (HasFatalFailure()) return;
      if (i - lastIdleCheck >= 50 && atRestAtAWall()) {
        lastIdleCheck = i;
        expectIdle(history);
      }
      if (HasFatalFailure()) return;
    }
  }

  // At a wall with nothing open or on its way: no sequence, close-up, item view, overlay or ad.
  bool atRestAtAWall() {
    if (!engine().scene() || engine().scene()->name != "03_GameScene" || engine().now() - sceneStart_ < 5) return false;
    GameObject* blocker = named("ForegroundCanvas");
    if (!blocker || blocker->canvas()->enabled) return false;
    for (const char* c : {"Zoom1Canvas", "Zoom2Canvas", "Zoom3Canvas", "MenuCanvas", "HintCanvas", "HelpCanvas",
                          "StoryCanvas", "BackgroundCanvas", "CanvasBlackGame", "CanvasWhiteGame"}) {
      GameObject* o = named(c);
      if (!o || o->group()->interactable || o->group()->blocksRaycasts) return false;
    }
    GameObject* view = named("ItemViewImage");
    GameObject* menu = named("MenuButton");
    return view && !view->activeSelf() && menu && engine().hitTest(menu->position()) == menu;
  }

  // Left alone online, the wall view soon has nothing left to do: no call pending (the ads'
  // reconnection loops end once they have loaded), no tween running, nothing to draw.
  void expectIdle(const std::string& history) {
    engine().device().internetReachable = true;
    engine().device().adNetworkFills = true;
    wait(35);
    ASSERT_LT(engine().nextDue(), 0) << "left at a wall, a call is still pending; the last actions:" << history;
    ASSERT_FALSE(engine().tweensRunning()) << "left at a wall, a tween still runs; the last actions:" << history;
  }

  std::mt19937 rng;
  std::array<int, 27> items_{};
  std::map<std::string, GameObject*> named_;
  double blockedSince_ = -1;
  double strandedSince_ = -1;
  size_t seenLines_ = 0;
  double sceneStart_ = 0;
};

TEST_F(Monkey, RandomPlayKeepsTheGameWhole) {
  const int seeds = envInt("MONKEY_SEEDS", play::kSanitized ? 6 : 12);
  const int actions = envInt("MONKEY_ACTIONS", play::kSanitized ? 1000 : 2500);
  int finished = 0, released = 0;
  for (int seed = 1; seed <= seeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TearDown();
    SetUp();
    lines.clear();
    seenLines_ = 0;
    sceneStart_ = -1e9;
    blockedSince_ = strandedSince_ = -1;
    named_.clear();
    // the first seed from a fresh install, the others from a game some steps in
    if (seed == 1) {
      loadGame(0.1);
    } else {
      std::mt19937 pick(static_cast<unsigned>(seed));
      startAfterStep(std::uniform_int_distribution<int>(0, 54)(pick));
    }
    auto stepsDone = [&] {
      int n = 0;
      for (int k = 1; k <= 54; ++k) n += save().flag(k);
      return n;
    };
    const int before = stepsDone();
    play(static_cast<unsigned>(seed), actions);
    if (HasFatalFailure()) return;
    released += stepsDone() - before;
    auto file = readSaveFile();
    if (file) {
      auto j = Json::parse(*file);
      ASSERT_TRUE(j && j->isObject()) << "the save file after seed " << seed;
      EXPECT_EQ(j->members().size(), 144u);
    }
    // no soft lock: whatever the play left, dials and orders part-way included, can be finished
    save().Save();
    play::expectTheFinisherFinishes(dataDir, static_cast<unsigned>(seed), "finishing seed " + std::to_string(seed));
    if (HasFatalFailure()) return;
    ++finished;
  }
  std::printf(
      "[ monkey ] %d seeds x %d random actions (%d steps released by the play itself); "
      "%d end states finished by the finisher's script\n",
      seeds, actions, released, finished);
}

}  // namespace
}  // namespace tv::test
