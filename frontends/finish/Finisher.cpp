#include "frontends/finish/Finisher.h"

#include <cmath>
#include <deque>
#include <map>
#include <sstream>
#include <stdexcept>

#include "closeups/DialLock.h"
#include "closeups/Zoom1BtnController.h"
#include "closeups/Zoom2BtnController.h"
#include "closeups/Zoom3BtnController.h"
#include "frontends/headless/Driver.h"
#include "inventory/ItemImageController.h"
#include "platform/Engine.h"
#include "platform/Words.h"
#include "state/SaveData.h"
#include "state/StepItems.h"

namespace tv {

namespace {

constexpr int kEscape = kStepCount + 1;
constexpr const char* kTick = "wait 0.1";
// Nothing a player must sit through lasts this long: the longest sequence takes 25 s.
constexpr double kPatience = 40;
constexpr const char* kWallImages[4] = {"NorthImage", "EastImage", "SouthImage", "WestImage"};

// The moves of each step, from the north wall at rest, as a player makes them:
//   N E S W   face that wall          @K  select item K in its slot, wherever it sits
//   #K        enlarge item K          dial:NAME  turn that dial lock to its target
//   fork      walk the jungle fork from where its order stands
//   anything else: tap that object as soon as it takes taps
// A step is over once its flag is released; what is left open is closed afterwards.
const char* const kMoves[kEscape + 1] = {
    "",
    "N NorthBtn3 Zoom1Btn1",
    "N NorthBtn1 Zoom1Btn1 @1 Zoom2Btn1",
    "E EastBtn3 Zoom1Btn1 Zoom2Btn1 dial:DraBx",
    "E EastBtn3 Zoom1Btn1 Zoom2Btn1 Zoom3Btn1",
    "N NorthBtn2 Zoom1Btn1 dial:Bottle",
    "N NorthBtn2 Zoom1Btn1 Zoom2Btn1",
    "@2 #2 @3 ItemViewImage",
    "S SouthBtn1 @22 Zoom1Btn1",
    "S SouthBtn1 Zoom1Btn2",
    // purple starts the rusted box's order afresh from wherever it stands
    "W WestBtn3 Zoom1Btn1 Zoom2Btn1 MBoxZBtn3 MBoxZBtn2 MBoxZBtn4 MBoxZBtn1",
    "W WestBtn3 Zoom1Btn1 Zoom2Btn1 Zoom3Btn1",
    "@4 #4 @5 ItemViewImage",
    "S SouthBtn2 Zoom1Btn1 Zoom2Btn1",
    "N NorthBtn2 Zoom1Btn2",
    "S SouthBtn3 Zoom1Btn2 @6 Zoom2Btn1",
    "E EastBtn4 Zoom1Btn1",
    "E EastBtn3 Zoom1Btn1 Zoom2Btn3 dial:DraBz",
    "E EastBtn3 Zoom1Btn1 Zoom2Btn3 Zoom3Btn1",
    "S SouthBtn3 Zoom1Btn2 @7 Zoom2Btn2",
    "S SouthBtn3 Zoom1Btn2 Zoom2Btn2",
    "E EastBtn3 Zoom1Btn2 Zoom2Btn1 Zoom2Btn2 dial:StoneZ",
    "E EastBtn3 Zoom1Btn2 Zoom2Btn1 Zoom2Btn2 Zoom3Btn1",
    "S SouthBtn3 Zoom1Btn2 @8 Zoom2Btn3",
    "N NorthBtn2 @9 Zoom1Btn3",
    // the fish is caught as soon as it swims into reach
    "N NorthBtn2 Zoom1Btn3 BeachBtn1",
    "W WestBtn2 Zoom1Btn2 dial:Bronze",
    "W WestBtn2 Zoom1Btn2 Zoom2Btn1",
    "@10 #10 @11 ItemViewImage",
    "E EastBtn3 Zoom1Btn4 @24 Zoom2Btn1",
    // facing the jungle with the meal ready is the whole move; its stories follow
    "S",
    "E EastBtn3 Zoom1Btn4 Zoom2Btn2",
    "W WestBtn1 @12 Zoom1Btn1",
    "N NorthBtn2 Zoom1Btn3 BeachBtn1",
    "N NorthBtn3 @13 Zoom1Btn2",
    "W WestBtn1 Zoom1Btn3 Zoom2Btn2 dial:DraPy",
    "W WestBtn1 Zoom1Btn3 Zoom2Btn2 Zoom3Btn1",
    "N NorthBtn3 @14 Zoom1Btn3",
    // the drawer's order counts from wherever it stands: two field taps always make a start
    "W WestBtn1 Zoom1Btn3 Zoom2Btn3 DraPzBtn3 DraPzBtn3 DraPzBtn2 DraPzBtn1 DraPzBtn1 DraPzBtn3",
    "W WestBtn1 Zoom1Btn3 Zoom2Btn3 Zoom3Btn1",
    "S SouthBtn2 fork",
    "S SouthBtn2 Zoom1Btn4 @15 Zoom2Btn1",
    // the goddess rises; both of hers declined (back), the axe that fell in is taken
    "S SouthBtn2 Zoom1Btn5 Zoom2Btn1 BackButton Zoom2Btn2",
    "S SouthBtn2 Zoom1Btn4 @16 Zoom2Btn1",
    "E EastBtn3 Zoom1Btn1 Zoom2Btn2 dial:DraBy",
    "E EastBtn3 Zoom1Btn1 Zoom2Btn2 Zoom3Btn1",
    "W WestBtn3 Zoom1Btn2 @18 Zoom2Btn1",
    "W WestBtn1 Zoom1Btn3 Zoom2Btn1 dial:DraPx",
    "W WestBtn1 Zoom1Btn3 Zoom2Btn1 Zoom3Btn1",
    "@17 #17 @19 ItemViewImage",
    "N NorthBtn2 @26 Zoom1Btn4",
    "W WestBtn1 Zoom1Btn4 @5 Zoom2Btn1",
    "W WestBtn1 Zoom1Btn4 Zoom2Btn2 dial:ChestZ",
    "W WestBtn1 Zoom1Btn4 Zoom2Btn3",
    "E EastBtn3 Zoom1Btn5 @20 Zoom2Btn1",
    // the escape: the paddle on the raft
    "N NorthBtn2 @21 Zoom1Btn5",
};

struct Stuck : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string stepName(int step) { return step == kEscape ? "the escape" : "step " + std::to_string(step); }

}  // namespace

bool Finisher::run() {
  try {
    startGame();
    for (;;) {
      SaveData& s = SaveData::Instance();
      int open = 1;
      while (open <= kStepCount && s.flag(open)) ++open;
      if (open > kStepCount) break;
      play(open);
    }
    escape();
    return true;
  } catch (const Stuck& stuck) {
    failure_ = doing_ + ": " + stuck.what();
    return false;
  }
}

// Every move goes through the script driver itself, so the script is exactly what was played.
void Finisher::act(const std::string& line) {
  script_.push_back(line);
  std::istringstream in(line);
  ScriptDriver driver(in, [](const std::string&) {});
  auto step = driver.next(e_);
  if (step.kind == ScriptDriver::Step::Kind::Error) throw Stuck("the game refused \"" + line + "\": " + step.error);
  if (step.kind == ScriptDriver::Step::Kind::Wait) e_.advance(step.seconds);
}

void Finisher::tick() { act(kTick); }

template <class Ready>
void Finisher::until(double seconds, const std::string& what, Ready ready) {
  for (double waited = 0; !ready(); waited += 0.1) {
    if (waited >= seconds) throw Stuck(what);
    tick();
  }
}

// The object `press NAME` taps: the first active one so named, in tree order.
GameObject* Finisher::active(const std::string& name) const {
  GameObject* found = nullptr;
  if (e_.scene())
    for (const auto& r : e_.scene()->roots())
      if (!found)
        visitTree(*r, [&](GameObject& o) {
          if (!found && o.name == name && o.activeInHierarchy()) found = &o;
        });
  return found;
}

bool Finisher::pressable(const std::string& name) const {
  GameObject* o = active(name);
  if (!o || !o->button() || !o->button()->interactable) return false;
  GameObject* hit = e_.hitTest(o->position());
  while (hit && !hit->button()) hit = hit->parent();
  if (hit != o) return false;
  for (const GameObject* a = o; a; a = a->parent())
    if (a->group() && !a->group()->interactable) return false;
  return true;
}

void Finisher::press(const std::string& name) {
  until(kPatience, name + " never takes a tap", [&] { return pressable(name); });
  tap(name);
}

// A finger lifts between taps: a moment passes after each.
void Finisher::tap(const std::string& name) {
  act("press " + name);
  tick();
}

bool Finisher::inScene(const char* name) const { return e_.scene() && e_.scene()->name == name; }

template <class T>
T* Finisher::controller() const {
  T* found = nullptr;
  if (e_.scene())
    for (const auto& r : e_.scene()->roots())
      visitTree(*r, [&](GameObject& o) {
        for (const auto& b : o.behaviours())
          if (!found) found = dynamic_cast<T*>(b.get());
      });
  if (!found) throw Stuck("the game scene is not running");
  return found;
}

// From the launch through the title into the game, past what a first run shows.
void Finisher::startGame() {
  doing_ = "the start";
  for (double waited = 0; !inScene("03_GameScene"); waited += 0.1) {
    if (waited >= kPatience) throw Stuck("the title never leads into the game");
    if (inScene("02_TitleScene") && pressable("Btn_New")) {
      tap("Btn_New");
    } else if (inScene("02_TitleScene") && pressable("DLBtn2")) {
      tap("DLBtn2");
    } else {
      tick();
    }
  }
  toRest();
}

// Leaves the stories, the item view and the close-ups until a wall is in view and turns.
void Finisher::toRest() {
  for (double waited = 0; !atRest(); waited += 0.1) {
    if (waited >= kPatience) throw Stuck("the game never comes back to a wall");
    if (pressable("StoryImages")) {
      tap("StoryImages");
    } else if (pressable("HelpImages")) {
      tap("HelpImages");
    } else if (pressable("BackButton")) {
      tap("BackButton");
    } else {
      tick();
    }
  }
}

bool Finisher::atRest() const {
  if (!inScene("03_GameScene")) return false;
  GameObject* blocker = e_.scene()->find("ForegroundCanvas");
  GameObject* zoom1 = e_.scene()->find("Zoom1Canvas");
  GameObject* view = e_.scene()->find("ItemViewImage");
  if (!blocker || blocker->canvas()->enabled || !zoom1 || zoom1->group()->interactable || !view || view->activeSelf())
    return false;
  return facing() >= 0 && pressable("LButton") && pressable("RButton");
}

// The wall in view (0 north, 1 east, 2 south, 3 west), -1 while turning.
int Finisher::facing() const {
  for (int w = 0; w < 4; ++w)
    if (GameObject* img = e_.scene()->find(kWallImages[w]); img && std::fabs(img->position().x) < 1) return w;
  return -1;
}

// The right arrow turns north to east to south to west.
void Finisher::face(int wall) {
  until(kPatience, "no wall comes into view", [&] { return facing() >= 0; });
  for (int turns = 0; facing() != wall; ++turns) {
    if (turns > 4) throw Stuck(std::string("cannot turn to ") + kWallImages[wall]);
    const bool left = (wall - facing() + 4) % 4 == 3;
    const int next = (facing() + (left ? 3 : 1)) % 4;
    press(left ? "LButton" : "RButton");
    until(kPatience, std::string("the turn to ") + kWallImages[next] + " never ends", [&] { return facing() == next; });
  }
}

void Finisher::play(int step) {
  doing_ = stepName(step);
  needItems(step);
  for (const std::string& token : words(kMoves[step])) {
    // a lock may open before its whole order is in (it stood part of the way already)
    if (step <= kStepCount && SaveData::Instance().flag(step)) break;
    move(step, token);
  }
  if (step == kEscape) return;
  awaitStep(step);
  toRest();
}

void Finisher::move(int step, const std::string& token) {
  static const std::map<std::string, int> walls = {{"N", 0}, {"E", 1}, {"S", 2}, {"W", 3}};
  if (auto w = walls.find(token); w != walls.end()) {
    face(w->second);
  } else if (token[0] == '@') {
    select(std::stoi(token.substr(1)));
  } else if (token[0] == '#') {
    press("ItemButton" + std::to_string(slotOf(std::stoi(token.substr(1)))));
  } else if (token.rfind("dial:", 0) == 0) {
    setDial(step, dial(token.substr(5)));
  } else if (token == "fork") {
    walkFork(step);
  } else {
    press(token);
  }
}

// Every item the step uses up must be held: found, not yet used.
void Finisher::needItems(int step) const {
  const SaveData& s = SaveData::Instance();
  auto need = [&](int item) {
    if (s.item(item) == 0) throw Stuck("it needs item " + std::to_string(item) + ", which was never found");
    if (s.item(item) != 1) throw Stuck("it needs item " + std::to_string(item) + ", which is used up already");
  };
  if (step == kEscape) {
    need(number(Item::Paddle));  // which no step uses up
    return;
  }
  for (const ItemState& a : stepItems(step).set)
    if (a.item != 0 && a.state == 2) need(a.item);
}

int Finisher::slotOf(int item) const {
  const SaveData& s = SaveData::Instance();
  for (int slot = 1; slot <= 6; ++slot)
    if (s.box(slot) == item) return slot;
  throw Stuck("item " + std::to_string(item) + " is held but in no slot of the item box");
}

void Finisher::select(int item) {
  int slot = slotOf(item);
  // the white button of the selected slot is gone: selected already
  if (controller<ItemImageController>()->Box == slot) return;
  press("ItemWhiteButton" + std::to_string(slot));
}

DialLock& Finisher::dial(const std::string& family) const {
  auto* z2 = controller<Zoom2BtnController>();
  auto* z3 = controller<Zoom3BtnController>();
  for (DialLock* lock : {&z2->BottleLock, &z2->BronzeLock, &z3->DraBxLock, &z3->DraBzLock, &z3->StoneZLock,
                         &z3->DraByLock, &z3->DraPxLock, &z3->DraPyLock, &z3->ChestZLock})
    if (!lock->buttons.empty() && lock->buttons[0]->name == family + "Btn1") return *lock;
  throw Stuck("no dial lock " + family);
}

// Each button is tapped on until it shows its target; the tap that completes the lock runs its
// check. A lock already standing on its target (left there before its check ran) is turned a
// full round on its first button, which ends on the target again and runs the check.
void Finisher::setDial(int step, DialLock& lock) {
  SaveData& s = SaveData::Instance();
  const int pictures = static_cast<int>(lock.sprites.size());
  bool tapped = false;
  for (size_t i = 0; i < lock.states.size(); ++i) {
    const std::string button = lock.buttons[i]->name;
    // a state below every picture counts up to the first one
    const int most = pictures + std::max(0, -(s.*lock.states[i]));
    for (int taps = 0; s.*lock.states[i] != lock.target[i]; ++taps) {
      if (taps > most) throw Stuck(button + " never shows its target");
      press(button);
      tapped = true;
    }
  }
  if (!tapped)
    for (int taps = 0; taps < pictures && !s.flag(step); ++taps) press(lock.buttons[0]->name);
}

// The shortest arrow order from where the fork stands now to the walk that leads through.
void Finisher::walkFork(int step) {
  const SaveData& s = SaveData::Instance();
  std::map<int, std::vector<int>> path{{s.Woods1, {}}};
  std::deque<int> todo{s.Woods1};
  std::vector<int> way;
  bool found = false;
  while (!todo.empty() && !found) {
    int at = todo.front();
    todo.pop_front();
    for (int arrow = 1; arrow <= 3 && !found; ++arrow) {
      int next = Zoom1BtnController::nextWoods(at, arrow, s.done(Step::SquidGiven));
      if (arrow == 3 && next == 6) {
        way = path[at];
        way.push_back(arrow);
        found = true;
      } else if (!path.count(next)) {
        path[next] = path[at];
        path[next].push_back(arrow);
        todo.push_back(next);
      }
    }
  }
  if (!found) throw Stuck("no arrow order leads through the fork from where it stands");
  for (int arrow : way) {
    if (s.flag(step)) return;
    press("Zoom1Btn" + std::to_string(arrow));
  }
}

// The step's sequence runs out: its flag is released and nothing holds the input any more.
// Stories it shows on the way are read.
void Finisher::awaitStep(int step) {
  for (double waited = 0;; waited += 0.1) {
    GameObject* blocker = e_.scene() ? e_.scene()->find("ForegroundCanvas") : nullptr;
    if (SaveData::Instance().flag(step) && blocker && !blocker->canvas()->enabled) return;
    if (waited >= kPatience) throw Stuck("the moves are made, but the step is not released");
    if (pressable("StoryImages"))
      tap("StoryImages");
    else
      tick();
  }
}

// The paddle on the raft, the two ending stories, and the result scene marks the game cleared.
void Finisher::escape() {
  play(kEscape);
  for (double waited = 0; !(inScene("04_ResultScene") && SaveData::Instance().Clear); waited += 0.1) {
    if (waited >= 3 * kPatience) throw Stuck("the result scene never marks the game cleared");
    if (pressable("StoryImages"))
      tap("StoryImages");
    else
      tick();
  }
}

}  // namespace tv
