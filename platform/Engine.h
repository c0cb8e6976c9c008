#pragma once
// The engine: one clock of real time, delayed calls, tweens, scenes, taps and the
// services game code reaches (sound, device, storage, analytics, settings).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Ease.h"
#include "platform/GameObject.h"

namespace tv {

class Sound;
class Device;
class Storage;
class Analytics;
class Settings;
class Assets;
class Ads;
class Language;
class Clipboard;

// One scene: a list of top-level objects and its camera.
class Scene {
 public:
  explicit Scene(std::string name) : name(std::move(name)) {}
  std::string name;
  GameObject& add(std::string objName);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  GameObject* find(const std::string& objName) const;  // first in tree order
  Camera* camera = nullptr;

 private:
  std::vector<std::unique_ptr<GameObject>> roots_;
};

using TimerId = std::uint64_t;

// The smallest touch area of a button, in world units: a touch this close to a smaller button
// still reaches it (44 CSS px on a 360-px-wide phone, which shows the 578 units across, is 70.6).
inline constexpr float kMinTouchSize = 72;

class Engine {
 public:
  Engine();
  ~Engine();
  static Engine& get();
  // Throws the engine away with its scene and starts a fresh one (tests, restarts).
  static Engine& reset();

  // --- time ---------------------------------------------------------------
  double now() const { return now_; }
  // Runs fn after `seconds` of real time; 0 runs after the current handler returns.
  TimerId delay(double seconds, std::function<void()> fn);
  void cancel(TimerId id);
  // Moves the clock forward, running every call and tween step that falls due.
  void advanceTo(double t);
  void advance(double seconds) { advanceTo(now_ + seconds); }
  // Due time of the next delayed call, or a negative number when none is pending.
  double nextDue() const;
  bool tweensRunning() const;

  // --- tweens (used by Tween.cpp) -----------------------------------------
  void startTween(float duration, Ease ease, std::function<std::function<void(float)>()> begin,
                  std::function<void()> complete, double delay, const void* target);
  // Stops the tweens of `target`, running or yet to start, where they stand, without completing them.
  void killTweens(const void* target);

  // --- scenes --------------------------------------------------------------
  using SceneBuilder = std::function<void(Scene&)>;
  void registerScene(const std::string& name, SceneBuilder build);
  bool hasScene(const std::string& name) const { return builders_.count(name) > 0; }
  // Replaces the running scene once the current handler has returned.
  void loadScene(const std::string& name);
  Scene* scene() const { return scene_.get(); }
  // Called after every scene start, before the objects' Start events.
  void addSceneListener(std::function<void(Scene&)> fn) { sceneListeners_.push_back(std::move(fn)); }

  // --- input and app events -----------------------------------------------
  // Topmost graphic under the point that takes taps, or a small button beside it (see Engine.cpp).
  GameObject* hitTest(Vec2 world) const;
  // The button a tap at the point would click, or null.
  GameObject* buttonAt(Vec2 world) const;
  // Taps the point: clicks the button under it or swallows the tap. Returns the target.
  GameObject* tap(Vec2 world);
  void setPaused(bool paused);
  bool paused() const { return paused_; }
  // The screen took a new size (a window resized, a browser's bar folded away, a phone turned):
  // the running scene refits at once, its objects first, then the listeners (the ads' layout).
  void resizeScreen(int width, int height);
  void addResizeListener(std::function<void()> fn) { resizeListeners_.push_back(std::move(fn)); }

  // --- drawing order --------------------------------------------------------
  // Every object in drawing order (canvases by sortingOrder, then tree order).
  std::vector<GameObject*> drawList() const;

  // --- trace ----------------------------------------------------------------
  void trace(const std::string& kind, const std::string& args = {});
  void setTraceSink(std::function<void(const std::string&)> sink) { traceSink_ = std::move(sink); }

  // --- services ---------------------------------------------------------------
  Sound& sound() { return *sound_; }
  Device& device() { return *device_; }
  Storage& storage() { return *storage_; }
  Analytics& analytics() { return *analytics_; }
  Settings& settings() { return *settings_; }
  Assets& assets() { return *assets_; }
  Ads& ads() { return *ads_; }
  Language& language() { return *language_; }
  Clipboard& clipboard() { return *clipboard_; }
  // The simulated network until a frontend picks another provider.
  void setAds(std::unique_ptr<Ads> ads);

  // The save record as its file would hold it now; set by the game's save record.
  std::function<std::string()> saveSnapshot;

  // Frontends use this to know whether a new frame is worth drawing.
  std::uint64_t changeCount() const { return changes_; }
  // Something drawn changed outside a tap or a due call (text typed into a field).
  void changed() { ++changes_; }

 private:
  struct Timer {
    double due;
    std::uint64_t seq;
    TimerId id;
    std::function<void()> fn;
  };
  struct ActiveTween {
    std::uint64_t id;
    const void* target;
    double start;
    float duration;
    Ease ease;
    std::function<void(float)> apply;
  };
  void runDue(double upTo);
  void updateTweens();
  void performSceneLoad();

  double now_ = 0;
  std::uint64_t seq_ = 0;
  std::vector<Timer> timers_;  // a binary heap ordered by (due, seq)
  std::vector<ActiveTween> tweens_;
  struct WaitingTween {
    std::uint64_t id;
    TimerId start;
    const void* target;
  };
  std::vector<WaitingTween> waitingTweens_;  // played, not yet started
  std::uint64_t tweenSeq_ = 0;
  std::uint64_t generation_ = 0;  // bumped by every scene change
  std::map<std::string, SceneBuilder> builders_;
  std::unique_ptr<Scene> scene_;
  std::string pendingScene_;
  bool hasPendingScene_ = false;
  bool paused_ = false;
  std::vector<std::function<void(Scene&)>> sceneListeners_;
  std::vector<std::function<void()>> resizeListeners_;
  std::function<void(const std::string&)> traceSink_;
  std::uint64_t changes_ = 0;

  std::unique_ptr<Sound> sound_;
  std::unique_ptr<Device> device_;
  std::unique_ptr<Storage> storage_;
  std::unique_ptr<Analytics> analytics_;
  std::unique_ptr<Settings> settings_;
  std::unique_ptr<Assets> assets_;
  std::unique_ptr<Ads> ads_;
  std::unique_ptr<Language> language_;
  std::unique_ptr<Clipboard> clipboard_;
};

// Short forms for game code.
inline Engine& engine() { return Engine::get(); }
inline TimerId delay(double seconds, std::function<void()> fn) { return Engine::get().delay(seconds, std::move(fn)); }
Sound& sound();
Device& device();
Storage& storage();

}  // namespace tv
