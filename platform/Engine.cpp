/*
 * Runs the game from one clock that moves only through advanceTo. Delayed calls sit in a heap, and
 * a tween is built from two of them: one begins it, one ends it, and updateTweens makes the steps
 * between. loadScene only records a scene change; it is carried out between handlers, since it
 * destroys objects and calls a handler may be using. Taps and pauses finish a pending change, call
 * their handlers, change the scene if asked, then run what is due at the present moment.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>

#include "platform/Ads.h"
#include "platform/AdsSim.h"
#include "platform/Analytics.h"
#include "platform/Assets.h"
#include "platform/Clipboard.h"
#include "platform/Device.h"
#include "platform/Language.h"
#include "platform/Settings.h"
#include "platform/Sound.h"
#include "platform/Storage.h"

namespace tv {

namespace {
std::unique_ptr<Engine>& instance() {
  static std::unique_ptr<Engine> e;
  return e;
}
// The standard heap functions keep the greatest element in front, so ordering by "later" puts the
// earliest call there. Calls due at the same time run in the order they were made.
bool later(const auto& a, const auto& b) { return a.due != b.due ? a.due > b.due : a.seq > b.seq; }

// Collected before any is called: a handler may add objects to the scene.
std::vector<Behaviour*> behavioursOf(const Scene& scene) {
  std::vector<Behaviour*> all;
  for (const auto& r : scene.roots())
    visitTree(*r, [&](GameObject& o) {
      for (const auto& b : o.behaviours()) all.push_back(b.get());
    });
  return all;
}
}  // namespace

GameObject& Scene::add(std::string objName) {
  roots_.push_back(std::make_unique<GameObject>(std::move(objName)));
  return *roots_.back();
}

GameObject* Scene::find(const std::string& objName) const {
  for (const auto& r : roots_)
    if (GameObject* hit = r->findDescendant(objName)) return hit;
  return nullptr;
}

Engine::Engine()
    : sound_(std::make_unique<Sound>()),
      device_(std::make_unique<Device>()),
      storage_(std::make_unique<Storage>()),
      analytics_(std::make_unique<Analytics>()),
      settings_(std::make_unique<Settings>()),
      assets_(std::make_unique<Assets>()),
      language_(std::make_unique<Language>()),
      clipboard_(std::make_unique<Clipboard>()) {
  traceSink_ = [](const std::string& line) { std::cout << line << '\n' << std::flush; };
  // Made last, once the other services exist, because it is handed the engine itself.
  ads_ = makeSimulatedAds(*this);
}

Engine::~Engine() = default;

void Engine::setAds(std::unique_ptr<Ads> ads) { ads_ = std::move(ads); }

Engine& Engine::get() {
  if (!instance()) instance() = std::make_unique<Engine>();
  return *instance();
}

// References to the old engine, its services and its scene objects are invalid after this.
Engine& Engine::reset() {
  instance().reset();
  return get();
}

TimerId Engine::delay(double seconds, std::function<void()> fn) {
  if (seconds < 0) seconds = 0;
  TimerId id = ++seq_;
  timers_.push_back(Timer{now_ + seconds, id, id, std::move(fn)});
  std::push_heap(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) { return later(a, b); });
  return id;
}

// The entry stays in the heap without its function, which keeps the heap order intact. nextDue
// still counts it until runDue drops it.
void Engine::cancel(TimerId id) {
  for (auto& t : timers_)
    if (t.id == id) t.fn = nullptr;
}

double Engine::nextDue() const { return timers_.empty() ? -1 : timers_.front().due; }

bool Engine::tweensRunning() const { return !tweens_.empty(); }

// Steps the clock to each call's own due time, so calls made on the way are timed from there: from
// 1 to 5, a call due at 2 that asks for a delay of 1 gets its second call at 3, in this same pass.
void Engine::runDue(double upTo) {
  auto cmp = [](const Timer& a, const Timer& b) { return later(a, b); };
  while (!timers_.empty() && timers_.front().due <= upTo) {
    std::pop_heap(timers_.begin(), timers_.end(), cmp);
    // Taken out of the heap before it runs, since the function may add timers.
    Timer t = std::move(timers_.back());
    timers_.pop_back();
    if (t.due > now_) now_ = t.due;
    // Tweens move first, so the call sees them as they stand at its due time.
    updateTweens();
    if (t.fn) {
      t.fn();
      ++changes_;
    }
    if (hasPendingScene_) performSceneLoad();
  }
}

void Engine::advanceTo(double t) {
  if (hasPendingScene_) performSceneLoad();
  runDue(t);
  if (t > now_) now_ = t;
  updateTweens();
}

// begin runs when the delay is over, not when the tween is played, and returns the function that
// applies each step. Even with no delay the start goes through the timer heap.
void Engine::startTween(float duration, Ease ease, std::function<std::function<void(float)>()> begin,
                        std::function<void()> complete, double delaySeconds, const void* target) {
  std::uint64_t id = ++tweenSeq_;
  TimerId start = delay(
      delaySeconds, [this, id, target, duration, ease, begin = std::move(begin), complete = std::move(complete)]() {
        std::erase_if(waitingTweens_, [id](const WaitingTween& w) { return w.id == id; });
        std::function<void(float)> apply = begin();
        // Finishes at once and never joins tweens_, where updateTweens would divide by the zero
        // duration.
        if (duration <= 0) {
          apply(1);
          if (complete) complete();
          return;
        }
        tweens_.push_back(ActiveTween{id, target, now_, duration, ease, apply});
        std::uint64_t gen = generation_;
        delay(duration, [this, id, gen, complete]() {
          if (gen != generation_) return;
          // A killed tween is no longer found here, so its complete is not called.
          auto it = std::find_if(tweens_.begin(), tweens_.end(), [id](const ActiveTween& a) { return a.id == id; });
          if (it == tweens_.end()) return;
          // Copied and erased before the last step, so that step and complete may change the tween
          // list.
          auto apply = it->apply;
          tweens_.erase(it);
          apply(evaluate(Ease::Linear, 1));
          if (complete) complete();
        });
      });
  waitingTweens_.push_back(WaitingTween{id, start, target});
}

void Engine::killTweens(const void* target) {
  // Null stands for no target; such tweens cannot be stopped here.
  if (!target) return;
  for (const WaitingTween& w : waitingTweens_)
    if (w.target == target) cancel(w.start);
  std::erase_if(waitingTweens_, [target](const WaitingTween& w) { return w.target == target; });
  std::erase_if(tweens_, [target](const ActiveTween& a) { return a.target == target; });
}

void Engine::updateTweens() {
  for (auto& tw : tweens_) {
    // Started at 2 with duration 4, a tween is at 0.25 when the clock shows 3.
    float p = static_cast<float>((now_ - tw.start) / tw.duration);
    tw.apply(evaluate(tw.ease, std::min(1.0f, std::max(0.0f, p))));
  }
  if (!tweens_.empty()) ++changes_;
}

void Engine::registerScene(const std::string& name, SceneBuilder build) { builders_[name] = std::move(build); }

// A second request before the change happens replaces the first.
void Engine::loadScene(const std::string& name) {
  pendingScene_ = name;
  hasPendingScene_ = true;
}

void Engine::performSceneLoad() {
  // Cleared before any callback, and the name copied, so that a builder, listener or Start may ask
  // for yet another scene.
  hasPendingScene_ = false;
  std::string name = pendingScene_;
  ++generation_;
  // Calls and tweens of the old scene go before its objects, which they may point to.
  timers_.clear();
  tweens_.clear();
  waitingTweens_.clear();
  scene_.reset();
  scene_ = std::make_unique<Scene>(name);
  auto it = builders_.find(name);
  // A name without a builder leaves an empty scene.
  if (it != builders_.end()) it->second(*scene_);
  trace("scene", name);
  for (auto& l : sceneListeners_) l(*scene_);
  for (Behaviour* b : behavioursOf(*scene_)) b->Start();
  ++changes_;
}

std::vector<GameObject*> Engine::drawList() const {
  std::vector<GameObject*> out;
  if (!scene_) return out;
  std::vector<GameObject*> canvases;
  for (const auto& r : scene_->roots())
    visitTree(*r, [&](GameObject& o) {
      if (o.canvas()) canvases.push_back(&o);
    });
  // The stable sort keeps canvases with equal sortingOrder in tree order.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](GameObject* a, GameObject* b) { return a->canvas()->sortingOrder < b->canvas()->sortingOrder; });
  for (GameObject* c : canvases) {
    if (!c->canvas()->enabled || !c->activeInHierarchy()) continue;
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
      if (!o.activeSelf()) return;
      if (&o != c && o.canvas()) return;  // a nested canvas is its own layer
      out.push_back(&o);
      for (const auto& ch : o.children()) walk(*ch);
    };
    walk(*c);
  }
  return out;
}

namespace {
bool takesRaycasts(const GameObject& o) {
  if (!o.image() || !o.image()->raycastTarget) return false;
  for (const GameObject* a = &o; a; a = a->parent())
    if (a->group() && !a->group()->blocksRaycasts) return false;
  return true;
}

// The button a tap on this graphic clicks: the nearest at or above it, if everything lets it.
GameObject* clickedBy(GameObject* graphic) {
  GameObject* b = graphic;
  while (b && !b->button()) b = b->parent();
  // A disabled nearest button ends the search: the tap does not pass on to a button further up.
  if (!b || !b->button()->interactable || !b->button()->onClick) return nullptr;
  for (const GameObject* a = b; a; a = a->parent())
    if (a->group() && !a->group()->interactable) return nullptr;
  return b;
}

// How far the point lies from the button's own rectangle, if it lies within its touch area.
std::optional<float> touchDistance(const GameObject& o, Vec2 p) {
  const Vec2 c = o.position();
  const Vec2 s = o.worldSize();
  const float dx = std::fabs(p.x - c.x), dy = std::fabs(p.y - c.y);
  // A button 40 wide reaches 36 from its centre, so a point 30 to the side counts, at distance 30
  // - 20 = 10. Inside the rectangle the distance is 0.
  if (dx > std::max(s.x, kMinTouchSize) / 2 || dy > std::max(s.y, kMinTouchSize) / 2) return std::nullopt;
  return std::hypot(std::max(0.0f, dx - s.x / 2), std::max(0.0f, dy - s.y / 2));
}
}  // namespace

// A tap goes to the topmost active graphic under the point whose canvas is enabled and
// whose canvas groups (with all their ancestors') block input. Where that graphic clicks
// nothing (or there is none), a small button drawn above it whose touch margin holds the
// point takes the tap instead, the nearest when several do.
GameObject* Engine::hitTest(Vec2 p) const {
  // nothing beyond the screen can be touched: the walls not faced wait there for their turn
  const float halfH = scene_ && scene_->camera ? scene_->camera->orthographicSize : kGameScreen.y / 2;
  // The narrower of the game's strip and the real screen: with halfH 500 on 1080 by 1920, 281.25
  // is below 578 / 2 = 289.
  const float halfW = std::min(kGameScreen.x / 2, halfH * static_cast<float>(device_->screenWidth) /
                                                      static_cast<float>(std::max(1, device_->screenHeight)));
  if (std::fabs(p.x) > halfW || std::fabs(p.y) > halfH) return nullptr;
  auto list = drawList();
  std::size_t above = 0;  // the margins of buttons drawn from here up may take the tap
  GameObject* hit = nullptr;
  for (std::size_t i = list.size(); i-- > 0;) {
    if (takesRaycasts(*list[i]) && list[i]->contains(p)) {
      hit = list[i];
      above = i + 1;
      break;
    }
  }
  // A graphic that clicks something beats the margins of its neighbours.
  if (hit && clickedBy(hit)) return hit;
  GameObject* nearest = nullptr;
  float best = 0;
  // With no hit, above is 0 and all buttons are tried; otherwise only those drawn over the hit. On
  // equal distance the one drawn on top stays.
  for (std::size_t i = list.size(); i-- > above;) {
    GameObject* o = list[i];
    if (!o->button() || !takesRaycasts(*o) || clickedBy(o) != o) continue;
    auto d = touchDistance(*o, p);
    if (d && (!nearest || *d < best)) {
      nearest = o;
      best = *d;
    }
  }
  return nearest ? nearest : hit;
}

GameObject* Engine::buttonAt(Vec2 p) const {
  GameObject* target = hitTest(p);
  return target ? clickedBy(target) : nullptr;
}

GameObject* Engine::tap(Vec2 p) {
  if (hasPendingScene_) performSceneLoad();
  GameObject* target = hitTest(p);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1f %.1f ", p.x, p.y);
  trace("tap", std::string(buf) + (target ? target->name : "-"));
  if (GameObject* b = target ? clickedBy(target) : nullptr) {
    // Copied, because the handler may replace onClick or destroy the button while it runs.
    auto fn = b->button()->onClick;
    fn();
  }
  ++changes_;
  if (hasPendingScene_) performSceneLoad();
  // Runs the zero delays the handler made, without moving the clock.
  runDue(now_);
  return target;
}

// Only tells the behaviours and keeps the flag; advanceTo does not look at it, so the caller
// decides whether time goes on.
void Engine::setPaused(bool p) {
  if (hasPendingScene_) performSceneLoad();
  paused_ = p;
  trace(p ? "pause" : "resume");
  if (scene_)
    for (Behaviour* b : behavioursOf(*scene_)) b->OnApplicationPause(p);
  ++changes_;
  if (hasPendingScene_) performSceneLoad();
  runDue(now_);
}

void Engine::resizeScreen(int width, int height) {
  if (width == device_->screenWidth && height == device_->screenHeight) return;
  // Set before the callbacks, which read the new size from the device.
  device_->screenWidth = width;
  device_->screenHeight = height;
  if (scene_)
    for (Behaviour* b : behavioursOf(*scene_)) b->OnScreenResized();
  for (auto& l : resizeListeners_) l();
  ++changes_;
}

// At 1.5 seconds a tap on nothing gives "1.500 tap 10.0 20.0 -". A null sink drops the line.
void Engine::trace(const std::string& kind, const std::string& args) {
  char t[32];
  std::snprintf(t, sizeof t, "%.3f ", now_);
  std::string line = t + kind;
  if (!args.empty()) line += " " + args;
  if (traceSink_) traceSink_(line);
}

Sound& sound() { return Engine::get().sound(); }
Device& device() { return Engine::get().device(); }
Storage& storage() { return Engine::get().storage(); }
Ads& ads() { return Engine::get().ads(); }

}  // namespace tv
