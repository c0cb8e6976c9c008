#pragma once
// What every ad provider of desktop and browser builds shares: loads that answer after 0.5 s
// (filled while the device is online and the network fills, Device::adNetworkFills), banners
// and full-screen ads drawn as objects above the game on "AdCanvas", a full-screen ad pausing
// the app, a rewarded ad earning its reward after 5 s, and every ad event traced as
// `ad SLOT ACTION`. A provider only decides what its ads look like (the virtual hooks).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Ads.h"
#include "platform/Types.h"

namespace tv {

class Engine;
class GameObject;

struct AdBanner {
  std::string name;  // the object on screen, "bannerView1"
  std::string slot;  // the trace's name for it, "banner1"
  AdSize size = AdSize::AdaptiveFullWidth;
  AdPosition position = AdPosition::Top;
  bool loaded = false;
  bool visible = true;
  bool destroyed = false;
  std::uint64_t load = 0;  // the latest load; answers to older ones are dropped
  int creative = 0;        // which of the provider's pictures it shows
  GameObject* obj = nullptr;
};

enum class AdPhase { Idle, Loading, Loaded, Showing, Done, Destroyed };

struct AdScreen {
  std::string slot;  // "interstitial" or "rewarded"
  bool rewarded = false;
  AdPhase phase = AdPhase::Idle;
  std::uint64_t load = 0;
  int secondsLeft = 0;  // of the rewarded video before it earns its reward
  double openedAt = 0;  // when it was shown
  int creative = 0;
  FullScreenAd* ad = nullptr;  // the game's handle, null once it is gone
  RewardedAd* rewardedAd = nullptr;
  GameObject* screen = nullptr;
};

class AdNetwork : public std::enable_shared_from_this<AdNetwork> {
 public:
  static constexpr float kScreenWidth = kGameScreen.x;
  static constexpr float kBannerHeight = 50;
  static constexpr Vec2 kRectangle{300, 250};

  explicit AdNetwork(Engine& e) : e_(e) {}
  virtual ~AdNetwork() = default;

  void listen();
  // Runs fn after `seconds`. Kept here rather than only in the engine, whose pending calls
  // end with the scene: an ad outlives a scene change.
  void at(double seconds, std::function<void()> fn);

  std::shared_ptr<AdBanner> newBanner(AdSize size, AdPosition position, const std::string& viewName);
  void load(const std::shared_ptr<AdBanner>& b);
  void setVisible(AdBanner& b, bool visible);
  void destroy(AdBanner& b);

  void load(const std::shared_ptr<AdScreen>& f);
  void show(const std::shared_ptr<AdScreen>& f);
  void close(const std::shared_ptr<AdScreen>& f);
  void destroy(AdScreen& f);

 protected:
  // A banner's object has just been made (again in every scene it is drawn in).
  virtual void drawBanner(AdBanner& b) = 0;
  // A banner's load has been filled.
  virtual void bannerFilled(const std::shared_ptr<AdBanner>& b) {}
  // The contents of a full-screen ad's object, its close button "AdClose" among them.
  virtual void drawScreen(GameObject& screen, const std::shared_ptr<AdScreen>& f) = 0;
  // Places the contents on a screen `half` units high above and below the centre.
  virtual void layoutScreen(GameObject& screen, const AdScreen& f, float half) = 0;
  // Brings a showing ad's pictures up to date (after it is drawn and every second of a video).
  virtual void updateScreen(AdScreen& f) = 0;
  // A full-screen ad is about to be drawn for the first time.
  virtual void screenShown(AdScreen& f) {}
  virtual void screenOpened(const std::shared_ptr<AdScreen>& f) {}
  // Off the screen: closed, or destroyed while showing.
  virtual void screenGone(AdScreen& f) {}

  // The close button, wired to close the ad.
  GameObject& addCloseButton(GameObject& screen, const std::shared_ptr<AdScreen>& f);
  Engine& engine() const { return e_; }
  float halfHeight() const;
  void sync(AdBanner& b);

 private:
  struct Pending {
    double due;
    std::uint64_t seq;
    std::function<void()> fn;
  };

  void arm(double due);
  void fire();
  void sceneStarted();
  void relayout();
  // the screen took a new size: the canvas and what it shows placed anew
  void refit();
  void tick(const std::shared_ptr<AdScreen>& f);
  void takeDown(AdScreen& f);
  bool fills() const;
  void trace(const std::string& slot, const char* action);
  GameObject* canvas();
  void buildScreen(const std::shared_ptr<AdScreen>& f);
  void placeScreen(GameObject& s, const AdScreen& f);

  Engine& e_;
  std::vector<Pending> pending_;
  std::uint64_t seq_ = 0;
  std::vector<std::shared_ptr<AdBanner>> banners_;  // every banner not yet destroyed
  std::shared_ptr<AdScreen> showing_;
  GameObject* canvas_ = nullptr;  // "AdCanvas" of the running scene, once needed
};

// The game's handles onto a network's ads.
std::unique_ptr<Ads> makeAds(std::shared_ptr<AdNetwork> network);

}  // namespace tv
