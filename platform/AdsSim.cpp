#include "platform/AdsSim.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Ads.h"
#include "platform/Device.h"
#include "platform/Engine.h"

namespace tv {

namespace {

constexpr double kLoadSeconds = 0.5;
constexpr int kRewardSeconds = 5;
constexpr int kCanvasOrder = 200;  // above the game's input blocker
constexpr int kScreenOrder = 201;  // a full-screen ad covers the banners as well
constexpr float kScreenWidth = 578;
constexpr float kBannerHeight = 50;
constexpr Vec2 kRectangle{300, 250};

struct BannerState {
  std::string name;  // the object on screen, "bannerView1"
  std::string slot;  // the trace's name for it, "banner1"
  AdSize size = AdSize::AdaptiveFullWidth;
  AdPosition position = AdPosition::Top;
  bool loaded = false;
  bool visible = true;
  bool destroyed = false;
  std::uint64_t load = 0;  // the latest load; answers to older ones are dropped
  GameObject* obj = nullptr;
};

enum class Phase { Idle, Loading, Loaded, Showing, Done, Destroyed };

struct FullState {
  std::string slot;  // "interstitial" or "rewarded"
  bool rewarded = false;
  Phase phase = Phase::Idle;
  std::uint64_t load = 0;
  int secondsLeft = 0;  // of the rewarded video before it earns its reward
  FullScreenAd* ad = nullptr;  // the game's handle, null once it is gone
  RewardedAd* rewardedAd = nullptr;
  GameObject* screen = nullptr;
};

// Calls a handler through a copy: the handler may well replace the ad that holds it.
template <class Fn, class... Args>
void deliver(const Fn& handler, Args&&... args) {
  if (!handler) return;
  Fn copy = handler;
  copy(std::forward<Args>(args)...);
}

class Network : public std::enable_shared_from_this<Network> {
 public:
  explicit Network(Engine& e) : e_(e) {}

  void listen() {
    e_.addSceneListener([w = weak_from_this()](Scene&) {
      if (auto n = w.lock()) n->sceneStarted();
    });
  }

  // Runs fn after `seconds`. Kept here rather than only in the engine, whose pending calls
  // end with the scene: an ad outlives a scene change.
  void at(double seconds, std::function<void()> fn) {
    double due = e_.now() + std::max(0.0, seconds);
    pending_.push_back(Pending{due, ++seq_, std::move(fn)});
    arm(due);
  }

  // --- banners -------------------------------------------------------------

  std::shared_ptr<BannerState> newBanner(AdSize size, AdPosition position, const std::string& viewName) {
    auto b = std::make_shared<BannerState>();
    b->name = viewName;
    b->slot = viewName;
    if (auto p = b->slot.find("View"); p != std::string::npos) b->slot.erase(p, 4);
    b->size = size;
    b->position = position;
    banners_.push_back(b);
    sync(*b);
    return b;
  }

  void load(const std::shared_ptr<BannerState>& b) {
    if (b->destroyed) return;
    trace(b->slot, "load");
    std::uint64_t id = ++b->load;
    at(kLoadSeconds, [this, b, id] {
      if (b->destroyed || b->load != id) return;
      bool ok = fills();
      trace(b->slot, ok ? "loaded" : "failed");
      if (ok) b->loaded = true;
      sync(*b);
    });
  }

  void setVisible(BannerState& b, bool visible) {
    if (b.destroyed) return;
    trace(b.slot, visible ? "show" : "hide");
    b.visible = visible;
    sync(b);
  }

  void destroy(BannerState& b) {
    if (b.destroyed) return;
    trace(b.slot, "destroy");
    b.destroyed = true;
    if (b.obj && canvas_) canvas_->destroyChild(b.obj);
    b.obj = nullptr;
    std::erase_if(banners_, [&b](const std::shared_ptr<BannerState>& x) { return x.get() == &b; });
  }

  // --- interstitial and rewarded ads -----------------------------------------

  void load(const std::shared_ptr<FullState>& f) {
    if (f->phase == Phase::Destroyed) return;
    if (f->phase == Phase::Showing || f->phase == Phase::Done) {
      e_.device().LogWarning(f->slot + " ad was already shown; make a new one to load again");
      return;
    }
    trace(f->slot, "load");
    f->phase = Phase::Loading;
    std::uint64_t id = ++f->load;
    at(kLoadSeconds, [this, f, id] {
      if (f->phase != Phase::Loading || f->load != id) return;
      if (fills()) {
        trace(f->slot, "loaded");
        f->phase = Phase::Loaded;
        return;
      }
      trace(f->slot, "failed");
      f->phase = Phase::Idle;
      if (f->ad) deliver(f->ad->OnAdFailedToLoad, std::string(e_.device().internetReachable ? "No fill" : "Network error"));
    });
  }

  void show(const std::shared_ptr<FullState>& f) {
    if (f->phase != Phase::Loaded) {
      e_.device().LogWarning(f->slot + " ad is not ready to be shown");
      return;
    }
    if (showing_) {
      e_.device().LogWarning(f->slot + " ad not shown: another ad is on screen");
      return;
    }
    trace(f->slot, "show");
    f->phase = Phase::Showing;
    f->secondsLeft = kRewardSeconds;
    showing_ = f;
    buildScreen(f);
    at(0, [this, f] {
      if (f->phase != Phase::Showing) return;
      trace(f->slot, "opened");
      if (f->ad) deliver(f->ad->OnAdOpening);
      if (!e_.paused()) e_.setPaused(true);
      if (f->rewarded) at(1, [this, f] { tick(f); });
    });
  }

  void close(const std::shared_ptr<FullState>& f) {
    if (f->phase != Phase::Showing) return;
    f->phase = Phase::Done;
    takeDown(*f);
    at(0, [this, f] {
      trace(f->slot, "closed");
      if (f->ad) deliver(f->ad->OnAdClosed);
    });
  }

  void destroy(FullState& f) {
    if (f.phase == Phase::Destroyed) return;
    trace(f.slot, "destroy");
    if (f.phase == Phase::Showing) takeDown(f);
    f.phase = Phase::Destroyed;
  }

 private:
  struct Pending {
    double due;
    std::uint64_t seq;
    std::function<void()> fn;
  };

  void arm(double due) {
    e_.delay(due - e_.now(), [w = weak_from_this()] {
      if (auto n = w.lock()) n->fire();
    });
  }

  // Runs everything due, earliest first, ties in the order they were asked for.
  void fire() {
    for (;;) {
      auto it = std::min_element(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
      });
      if (it == pending_.end() || it->due > e_.now()) return;
      auto fn = std::move(it->fn);
      pending_.erase(it);
      fn();
    }
  }

  // The new scene has none of our objects: draw the ads that are still up into it.
  void sceneStarted() {
    canvas_ = nullptr;
    for (auto& b : banners_) {
      b->obj = nullptr;
      sync(*b);
    }
    if (showing_) {
      showing_->screen = nullptr;
      buildScreen(showing_);
    }
    for (const auto& p : pending_) arm(p.due);
    // the scene's own start may still resize the camera
    if (canvas_) at(0, [this] { relayout(); });
  }

  void relayout() {
    for (auto& b : banners_) sync(*b);
    if (showing_ && showing_->screen) placeScreen(*showing_->screen);
  }

  void tick(const std::shared_ptr<FullState>& f) {
    if (f->phase != Phase::Showing) return;
    --f->secondsLeft;
    updateTimer(*f);
    if (f->secondsLeft > 0) {
      at(1, [this, f] { tick(f); });
      return;
    }
    trace(f->slot, "reward");
    if (f->rewardedAd) deliver(f->rewardedAd->OnUserEarnedReward, Reward{"Reward", 1});
  }

  // Off the screen, and the app comes back.
  void takeDown(FullState& f) {
    if (f.screen && canvas_) canvas_->destroyChild(f.screen);
    f.screen = nullptr;
    if (showing_.get() == &f) showing_.reset();
    if (e_.paused()) e_.setPaused(false);
  }

  bool fills() const { return e_.device().internetReachable && e_.device().adNetworkFills; }

  void trace(const std::string& slot, const char* action) { e_.trace("ad", slot + " " + action); }

  float halfHeight() const {
    Scene* s = e_.scene();
    return s && s->camera ? s->camera->orthographicSize : 514.0f;
  }

  GameObject* canvas() {
    if (canvas_) return canvas_;
    Scene* s = e_.scene();
    if (!s) return nullptr;
    canvas_ = &s->add("AdCanvas");
    canvas_->addCanvas().sortingOrder = kCanvasOrder;
    canvas_->size = {kScreenWidth, 2 * halfHeight()};
    return canvas_;
  }

  void sync(BannerState& b) {
    if (!b.obj) {
      GameObject* c = canvas();
      if (!c) return;
      b.obj = &c->addChild(b.name);
      b.obj->addImage().color = {0.86f, 0.88f, 0.91f, 1};
      Vec2 size = b.size == AdSize::AdaptiveFullWidth ? Vec2{kScreenWidth, kBannerHeight} : kRectangle;
      b.obj->size = size;
      GameObject& label = b.obj->addChild(b.name + "Label");
      label.size = size;
      Text& t = label.addText("Test ad  " + b.slot + "  " + std::to_string(static_cast<int>(size.x)) + " x " +
                              std::to_string(static_cast<int>(size.y)));
      t.fontSize = 18;
      t.color = {0.3f, 0.32f, 0.38f, 1};
    }
    b.obj->SetActive(b.loaded && b.visible);
    float half = halfHeight();
    float h = b.obj->size.y;
    float y = 0;
    switch (b.position) {
      case AdPosition::Top:
        y = half - h / 2;
        break;
      case AdPosition::Bottom:
        y = -half + h / 2;
        break;
      case AdPosition::Center:
        y = 0;
        break;
    }
    b.obj->setPosition({0, y});
  }

  void buildScreen(const std::shared_ptr<FullState>& f) {
    GameObject* c = canvas();
    if (!c) return;
    GameObject& s = c->addChild("AdScreen");
    s.addCanvas().sortingOrder = kScreenOrder;
    s.addImage().color = {0.08f, 0.09f, 0.12f, 1};
    GameObject& label = s.addChild("AdLabel");
    label.size = {500, 80};
    label.localPosition = {0, 60};
    Text& lt = label.addText(f->rewarded ? "Test rewarded video" : "Test interstitial ad");
    lt.fontSize = 40;
    lt.color = {1, 1, 1, 1};
    if (f->rewarded) {
      GameObject& timer = s.addChild("AdTimer");
      timer.size = {500, 60};
      timer.localPosition = {0, -40};
      Text& tt = timer.addText({});
      tt.fontSize = 28;
      tt.color = {0.8f, 0.85f, 0.9f, 1};
    }
    GameObject& closeBtn = s.addChild("AdClose");
    closeBtn.size = {72, 72};
    closeBtn.addImage().color = {0.85f, 0.85f, 0.85f, 1};
    closeBtn.addText("X").fontSize = 36;
    // the screen holds no owning reference back to the network
    closeBtn.addButton([w = weak_from_this(), f] {
      if (auto n = w.lock()) n->close(f);
    });
    f->screen = &s;
    placeScreen(s);
    updateTimer(*f);
  }

  void placeScreen(GameObject& s) {
    float half = halfHeight();
    const Device& d = e_.device();
    float aspect = d.screenHeight > 0 ? static_cast<float>(d.screenWidth) / static_cast<float>(d.screenHeight) : 0;
    s.size = {std::max(kScreenWidth, 2 * half * aspect), 2 * half};
    s.setPosition({0, 0});
    if (GameObject* closeBtn = s.findChild("AdClose")) closeBtn->localPosition = {kScreenWidth / 2 - 50, half - 50};
  }

  void updateTimer(FullState& f) {
    GameObject* timer = f.screen ? f.screen->findChild("AdTimer") : nullptr;
    if (!timer) return;
    timer->text()->text = f.secondsLeft > 0 ? "Reward in " + std::to_string(f.secondsLeft) + " s" : "Reward earned";
  }

  Engine& e_;
  std::vector<Pending> pending_;
  std::uint64_t seq_ = 0;
  std::vector<std::shared_ptr<BannerState>> banners_;  // every banner not yet destroyed
  std::shared_ptr<FullState> showing_;
  GameObject* canvas_ = nullptr;  // "AdCanvas" of the running scene, once needed
};

class SimBanner final : public BannerView {
 public:
  SimBanner(std::weak_ptr<Network> net, std::shared_ptr<BannerState> st) : net_(std::move(net)), st_(std::move(st)) {}
  void LoadAd(const AdRequest&) override {
    if (auto n = net_.lock()) n->load(st_);
  }
  void Show() override {
    if (auto n = net_.lock()) n->setVisible(*st_, true);
  }
  void Hide() override {
    if (auto n = net_.lock()) n->setVisible(*st_, false);
  }
  void Destroy() override {
    if (auto n = net_.lock()) n->destroy(*st_);
  }

 private:
  std::weak_ptr<Network> net_;
  std::shared_ptr<BannerState> st_;
};

template <class Base>
class SimFullScreen final : public Base {
 public:
  SimFullScreen(std::weak_ptr<Network> net, std::shared_ptr<FullState> st) : net_(std::move(net)), st_(std::move(st)) {
    st_->ad = this;
    if constexpr (std::is_same_v<Base, RewardedAd>) st_->rewardedAd = this;
  }
  ~SimFullScreen() override {
    st_->ad = nullptr;
    st_->rewardedAd = nullptr;
  }
  void LoadAd(const AdRequest&) override {
    if (auto n = net_.lock()) n->load(st_);
  }
  bool IsLoaded() const override { return st_->phase == Phase::Loaded; }
  void Show() override {
    if (auto n = net_.lock()) n->show(st_);
  }
  void Destroy() override {
    if (auto n = net_.lock()) n->destroy(*st_);
  }

 private:
  std::weak_ptr<Network> net_;
  std::shared_ptr<FullState> st_;
};

class SimAds final : public Ads {
 public:
  explicit SimAds(std::shared_ptr<Network> net) : net_(std::move(net)) {}

  void Initialize(std::function<void()> done) override {
    if (done) net_->at(0, std::move(done));
  }

  std::unique_ptr<BannerView> CreateBannerView(const std::string&, AdSize size, AdPosition position,
                                               const std::string& viewName) override {
    return std::make_unique<SimBanner>(net_, net_->newBanner(size, position, viewName));
  }

  std::unique_ptr<InterstitialAd> CreateInterstitialAd(const std::string&) override {
    auto st = std::make_shared<FullState>();
    st->slot = "interstitial";
    return std::make_unique<SimFullScreen<InterstitialAd>>(net_, st);
  }

  std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string&) override {
    auto st = std::make_shared<FullState>();
    st->slot = "rewarded";
    st->rewarded = true;
    return std::make_unique<SimFullScreen<RewardedAd>>(net_, st);
  }

 private:
  std::shared_ptr<Network> net_;
};

}  // namespace

std::unique_ptr<Ads> makeSimulatedAds(Engine& engine) {
  auto net = std::make_shared<Network>(engine);
  net->listen();
  return std::make_unique<SimAds>(net);
}

}  // namespace tv
