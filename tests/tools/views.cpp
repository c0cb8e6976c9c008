// torvanel_views: every view the player can reach by touch, in every state of the game, with the
// picture it shows and the hotspots the game placed on it. One JSON object a line:
//
//   {"state":"K", "id":N, "parent":P, "via":"Zoom1Btn2", "level":L, ["blocked":true,] "picture":"North_01_Beach1",
//    "hotspots":[{"name":..,"x":..,"y":..,"w":..,"h":..}], "buttons":[…], "strip":{…}, "back":{…},
//    "menu":{…}}
//
// State "K" is the game with steps 1 … K done (the order the steps are meant to be played in);
// state "K+J" is state K after a tap there, with no item, finished a later step J ahead of its
// turn (the shark boy can fall before the bottle is opened); state "K-J" is state K with an
// earlier step J left undone that no later step needs (the shells never opened, their pearls
// being only a clue): the orders a player may take.
// The four walls are level 0; a node's parent is the view whose hotspot `via` opened it, or, at
// the same level, the view that a tap changed in place (the stone moved aside). Hotspots are the
// invisible tap buttons; "buttons" are the ones that carry their own picture (lock buttons), and
// "strip" is the item box strip that covers the bottom of every close-up, "back" the back button on
// it, "menu" the menu button over every view.
//
// Each view is reached by real taps through the hit test, from a fresh game: a tap that starts a
// sequence or changes the save is undone by playing the path again from the start.
//
// `torvanel_views --places` prints instead the table the pictures are drawn to, kept as
// assets/art/places.json: for every picture seen, where each thing that takes a tap there lies
// ("views"), and where the close-ups put their own pieces as the game scene is built: lock buttons,
// tap-order spots and overlays ("placed"). All as [x, y, w, h] in world units, to 1/100 unit.

#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "frontends/App.h"
#include "platform/Assets.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Json.h"
#include "platform/Settings.h"
#include "platform/Storage.h"
#include "scenes/Scenes.h"
#include "state/SaveData.h"
#include "state/StepItems.h"

namespace tv {
namespace {

struct Step {
  bool turn = false;  // the right arrow; else a tap at `at`
  Vec2 at{};
};

struct Rect {
  std::string name;
  Vec2 c, s;
  bool operator==(const Rect& o) const {
    return name == o.name && c.x == o.c.x && c.y == o.c.y && s.x == o.s.x && s.y == o.s.y;
  }
};

struct Look {
  int level = 0;  // the deepest open close-up level, 0 on a wall
  std::string picture;
  std::vector<Rect> hotspots, buttons;
  bool blocked = false;  // a sequence holds the input blocker
  std::string save;
  bool operator==(const Look& o) const {
    return level == o.level && picture == o.picture && hotspots == o.hotspots && buttons == o.buttons &&
           blocked == o.blocked && save == o.save;
  }
};

std::string gDataDir;
std::string gExeDir;
bool gPlaces = false;  // --places: the table, not the views
// picture -> name -> rectangle, from every view walked
std::map<std::string, std::map<std::string, Rect>> gPictures;
bool gTwoPlaces = false;

GameObject* find(const std::string& name) { return Engine::get().scene()->find(name); }

// The faced wall's picture: the one now centred on the screen.
GameObject* facedWall() {
  for (const char* n : {"NorthImage", "EastImage", "SouthImage", "WestImage"})
    if (GameObject* o = find(n); o && std::abs(o->position().x) < 1) return o;
  return nullptr;
}

Rect rectOf(const GameObject& o, Vec2 origin = {}) {
  Vec2 p = o.position();
  return {o.name, {p.x - origin.x, p.y - origin.y}, o.worldSize()};
}

// Invisible active buttons under `root` are hotspots; visible ones carry their own picture.
void collect(GameObject& root, Vec2 origin, Look& look) {
  visitTree(root, [&](GameObject& o) {
    if (!o.button() || !o.activeInHierarchy() || o.name == "BackButton") return;
    bool invisible = !o.image() || o.image()->color.a == 0;
    (invisible ? look.hotspots : look.buttons).push_back(rectOf(o, origin));
  });
}

Look look() {
  Look l;
  l.save = Engine::get().saveSnapshot ? Engine::get().saveSnapshot() : "";
  l.blocked = find("ForegroundCanvas")->canvas()->enabled;
  for (int level = 3; level >= 1; --level) {
    GameObject* canvas = find("Zoom" + std::to_string(level) + "Canvas");
    if (canvas->group()->interactable) {
      l.level = level;
      l.picture = find("Zoom" + std::to_string(level) + "Image")->image()->sprite;
      collect(*canvas, {}, l);
      return l;
    }
  }
  if (GameObject* wall = facedWall()) {
    l.picture = wall->image()->sprite;
    collect(*wall, wall->position(), l);
  }
  return l;
}

// A fresh game with these steps done, played along `path`.
void reach(const std::vector<int>& flags, const std::vector<Step>& path) {
  std::filesystem::remove(gDataDir + "/SaveData");
  SaveData::ResetForTests();
  Engine& e = Engine::reset();
  e.setTraceSink([](const std::string&) {});
  e.assets().root = gExeDir + "/assets";
  e.storage().persistentDataPath = gDataDir;
  e.settings().loadFile(e.assets().root + "/settings.json");
  e.device().seed(1);
  registerScenes(e);
  SaveData& s = SaveData::Instance();
  s.Tutorial = false;
  for (int f : flags) {
    s.setFlag(f, true);
    for (const ItemState& a : stepItems(f).set)  // what the step handed out or used up
      if (a.item != 0) s.setItem(a.item, a.state);
  }
  s.Save();
  SaveData::ResetForTests();
  e.loadScene("03_GameScene");
  e.advance(5.5);
  for (const Step& st : path) {
    e.tap(st.turn ? find("RButton")->position() : st.at);
    e.advance(1.0);
  }
}

Json rectsJson(const std::vector<Rect>& rs) {
  Json a = Json::array();
  for (const Rect& r : rs) {
    Json o = Json::object();
    o.set("name", r.name);
    o.set("x", static_cast<double>(r.c.x));
    o.set("y", static_cast<double>(r.c.y));
    o.set("w", static_cast<double>(r.s.x));
    o.set("h", static_cast<double>(r.s.y));
    a.push(o);
  }
  return a;
}

// [x, y, w, h] to 1/100 unit: the float sums of scale and size leave crumbs below that.
Json places(const Rect& r) {
  Json a = Json::array();
  for (float v : {r.c.x, r.c.y, r.s.x, r.s.y}) a.push(std::round(static_cast<double>(v) * 100) / 100);
  return a;
}

// What the close-ups build at fixed places, beside their picture, hotspots and bubbles
// ("Zoom<N>…"), in the order they are built.
Json placedPieces() {
  reach({}, {});
  Json placed = Json::object();
  for (int level = 1; level <= 3; ++level) {
    GameObject& canvas = *find("Zoom" + std::to_string(level) + "Canvas");
    visitTree(canvas, [&](GameObject& o) {
      if (&o != &canvas && o.name.rfind("Zoom", 0) != 0) placed.set(o.name, places(rectOf(o)));
    });
  }
  return placed;
}

void printPlaces() {
  Json placed = placedPieces();
  std::cout << "{\"views\":{";
  const char* sep = "\n";
  for (const auto& [picture, at] : gPictures) {
    Json rects = Json::object();
    for (const auto& [name, r] : at) rects.set(name, places(r));
    std::cout << sep << jsonQuote(picture) << ':' << rects.dump();
    sep = ",\n";
  }
  std::cout << "\n},\n\"placed\":{";
  sep = "\n";
  for (const auto& [name, r] : placed.members()) {
    std::cout << sep << jsonQuote(name) << ':' << r.dump();
    sep = ",\n";
  }
  std::cout << "\n}}\n";
}

std::vector<int> doneSteps() {
  std::vector<int> out;
  for (int f = 1; f <= 54; ++f)
    if (SaveData::Instance().flag(f)) out.push_back(f);
  return out;
}

class Walker {
 public:
  Walker(std::string label, std::vector<int> flags) : label_(std::move(label)), flags_(std::move(flags)) {}

  // Walks every view; returns the step sets that taps there finished (each a state of its own).
  std::vector<std::vector<int>> run() {
    std::vector<Step> path;
    reach(flags_, path);
    for (int wall = 0; wall < 4; ++wall) {
      if (wall > 0) {
        path.push_back({true, {}});
        reach(flags_, path);
      }
      Look here = look();
      if (here.level != 0 || here.blocked) continue;  // a sequence took the turn (the meal)
      int id = emit(here, -1, "");
      visit(path, here, id);
    }
    return finished_;
  }

 private:
  // Taps each hotspot of the view reached by `path` (which shows `here`, node `id`).
  // NOLINTNEXTLINE(readability-function-cognitive-complexity): one case per outcome of a tap, read together
  void visit(std::vector<Step>& path, const Look& here, int id) {
    std::vector<Rect> inert;  // hotspots a tap with no item leaves as they were
    for (const Rect& h : here.hotspots) {
      path.push_back({false, h.c});
      GameObject* target = Engine::get().tap(h.c);
      Engine::get().advance(1.0);
      Look after = look();
      bool changed = false;
      if (target && target->name == h.name && !after.blocked && after.save == here.save) {
        if (after.level > here.level) {
          int child = emit(after, id, h.name);
          visit(path, after, child);
          Engine::get().tap(find("BackButton")->position());
          Engine::get().advance(1.0);
          changed = !(look() == here);
        } else if (after.level == here.level && (after.picture != here.picture || !(after.hotspots == here.hotspots))) {
          int child = emit(after, id, h.name);
          visit(path, after, child);
          changed = true;
        }
      } else {
        changed = !(after == here);
        if (after.save != here.save || after.blocked) {
          if (after.blocked) handsBack(here, id, h.name);
          Engine::get().advance(30);  // the longest sequence ends and releases its step
          if (doneSteps() != flags_) finished_.push_back(doneSteps());
        }
      }
      path.pop_back();
      if (changed)
        reach(flags_, path);
      else if (after == here)
        inert.push_back(h);
    }
    for (const Rect& h : inert) useItems(path, here, id, h);
  }

  // A scripted scene started by a tap that hands the taps back on a view of its own at this level,
  // no step done (the goddess of the pond asks which axe fell in): that view is a node too.
  void handsBack(const Look& here, int id, const std::string& via) {
    for (int tick = 0; tick < 300; ++tick) {
      Look frame = look();
      if (!frame.blocked) {
        if (find("BeachBtn2")->activeInHierarchy()) return;  // the fishing game: its target swims, nothing stays put
        if (frame.level == here.level && frame.picture != here.picture && doneSteps() == flags_) emit(frame, id, via);
        return;
      }
      Engine::get().advance(0.1);
    }
  }

  // Taps the hotspot with each held item selected; a scripted scene it starts is seen frame by
  // frame until it lets taps through again (the axe thrown at the tree, the escape with its
  // story pages read on), each new
  // picture a "blocked" node of its own, without hotspots or buttons: nothing takes a tap there.
  void useItems(const std::vector<Step>& path, const Look& here, int id, const Rect& h) {
    for (int slot = 1; slot <= 6; ++slot) {
      GameObject* item = find("ItemWhiteButton" + std::to_string(slot));
      if (!item || !item->activeInHierarchy()) continue;
      Engine::get().tap(item->position());
      Engine::get().advance(0.5);
      Engine::get().tap(h.c);
      Engine::get().advance(0.05);
      if (look().blocked || find("StoryCanvas")->group()->interactable) {
        std::string shown = here.picture;
        for (int tick = 0; tick < 600 && find("ForegroundCanvas"); ++tick) {
          if (find("StoryCanvas")->group()->interactable) {  // the escape's story pages, read on
            Engine::get().tap(find("StoryImages")->position());
            Engine::get().advance(0.1);
            continue;
          }
          Look frame = look();
          if (!frame.blocked || frame.level != here.level) break;
          if (frame.picture != shown) {
            shown = frame.picture;
            frame.hotspots.clear();
            frame.buttons.clear();
            emit(frame, id, h.name);
          }
          Engine::get().advance(0.1);
        }
      }
      reach(flags_, path);
    }
  }

  int emit(const Look& l, int parent, const std::string& via) {
    if (gPlaces) {
      record(l);
      return next_++;
    }
    Json o = Json::object();
    o.set("state", label_);
    o.set("id", next_);
    o.set("parent", parent);
    o.set("via", via);
    o.set("level", l.level);
    if (l.blocked) o.set("blocked", true);
    o.set("picture", l.picture);
    o.set("hotspots", rectsJson(l.hotspots));
    o.set("buttons", rectsJson(l.buttons));
    if (l.level > 0) {
      o.set("strip", rectsJson({rectOf(*find("ItemBoxBg"))}).items()[0]);
      o.set("back", rectsJson({rectOf(*find("BackButton"))}).items()[0]);
    }
    o.set("menu", rectsJson({rectOf(*find("MenuButton"))}).items()[0]);
    std::cout << o.dump() << '\n';
    return next_++;
  }

  static void record(const Look& l) {
    if (l.blocked) return;  // a frame of a scripted scene: nothing takes a tap
    std::map<std::string, Rect>& at = gPictures[l.picture];
    for (const std::vector<Rect>* rs : {&l.hotspots, &l.buttons})
      for (const Rect& r : *rs)
        if (auto [it, fresh] = at.emplace(r.name, r); !fresh && places(it->second).dump() != places(r).dump()) {
          std::cerr << l.picture << ": " << r.name << " placed at two rectangles, so the table cannot hold it\n";
          gTwoPlaces = true;
        }
  }

  std::string label_;
  std::vector<int> flags_;
  std::vector<std::vector<int>> finished_;
  int next_ = 0;
};

}  // namespace
}  // namespace tv

// NOLINTNEXTLINE(readability-function-cognitive-complexity): the walks' plan, each kind of state in one place
int main(int argc, char** argv) {
  std::string tmpl = (std::filesystem::temp_directory_path() / "tv-views-XXXXXX").string();
  if (!::mkdtemp(tmpl.data())) return 1;
  tv::gDataDir = tmpl;
  tv::gExeDir = tv::executableDir();
  int first = 0, last = 54;
  tv::gPlaces = argc == 2 && std::string(argv[1]) == "--places";
  if (argc == 2 && !tv::gPlaces) first = last = std::atoi(argv[1]);
  // steps a player may leave undone for good
  const std::vector<int> skippable = {2};
  std::set<std::vector<int>> walked;
  for (int k = first; k <= last; ++k) {
    std::vector<int> prefix;
    for (int f = 1; f <= k; ++f) prefix.push_back(f);
    walked.insert(prefix);
    for (int j : skippable) {
      if (j >= k) continue;
      std::vector<int> without;
      for (int f : prefix)
        if (f != j) without.push_back(f);
      if (walked.insert(without).second) tv::Walker(std::to_string(k) + "-" + std::to_string(j), without).run();
    }
    for (const std::vector<int>& next : tv::Walker(std::to_string(k), prefix).run()) {
      std::vector<int> ahead;  // steps done beyond the prefix
      for (int f : next)
        if (f > k) ahead.push_back(f);
      if (ahead.size() != 1 || ahead[0] == k + 1 || !walked.insert(next).second) continue;
      tv::Walker(std::to_string(k) + "+" + std::to_string(ahead[0]), next).run();
    }
  }
  if (tv::gPlaces) tv::printPlaces();
  std::filesystem::remove_all(tmpl);
  return tv::gTwoPlaces ? 1 : 0;
}
