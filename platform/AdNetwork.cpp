/*
 * Runs banners and full-screen ads from a single queue of timed calls. The game's handles at the
 * end pass each request to the network, which updates the ad's shared state and leaves answers and
 * events to pending_, so they come after the request has returned. The objects on screen are
 * derived from that state by sync() and buildScreen(), which lets sceneStarted() draw the same ads
 * again in a new scene. One full-screen ad at most is up, held by showing_. listen() needs a
 * network already owned by a shared_ptr, because the listeners take weak references from it.
 */
#include "platform/AdNetwork.h"

#include <algorithm>
#include <type_traits>

#include "platform/Device.h"
#include "platform/Engine.h"

namespace tv {

namespace {

constexpr double kLoadSeconds = 0.5;
constexpr int kRewardSeconds = 5;
constexpr int kCanvasOrder = 200;  // above the game's input blocker
constexpr int kScreenOrder = 201;  // a full-screen ad covers the banners as well

// Calls a handler through a copy: the handler may well replace the ad that holds it.
template <class Fn, class... Args>
void deliver(const Fn& handler, Args&&... args) {
  if (!handler) return;
  Fn copy = handler;
  copy(std::forward<Args>(args)...);
}

}  // namespace

void AdNetwork::listen() {
  e_.addSceneListener([w = weak_from_this()](Scene&) {
    if (auto n = w.lock()) n->sceneStarted();
  });
  e_.addResizeListener([w = weak_from_this()] {
    if (auto n = w.lock()) n->refit();
  });
}

void AdNetwork::at(double seconds, std::function<void()> fn) {
  // The due time is absolute, so a call can be armed again after a scene change without starting
  // its wait over. Negative delays count as zero.
  double due = e_.now() + std::max(0.0, seconds);
  pending_.push_back(Pending{due, ++seq_, std::move(fn)});
  arm(due);
}

// --- banners -------------------------------------------------------------

std::shared_ptr<AdBanner> AdNetwork::newBanner(AdSize size, AdPosition position, const std::string& viewName) {
  auto b = std::make_shared<AdBanner>();
  b->name = viewName;
  b->slot = viewName;
  // "bannerView1" becomes "banner1": the first "View" is cut out, and a name without it is used
  // whole.
  if (auto p = b->slot.find("View"); p != std::string::npos) b->slot.erase(p, 4);
  b->size = size;
  b->position = position;
  banners_.push_back(b);
  sync(*b);
  return b;
}

void AdNetwork::load(const std::shared_ptr<AdBanner>& b) {
  if (b->destroyed) return;
  trace(b->slot, "load");
  // Each load takes a new number. Two loads within half a second get 1 and 2; when the first
  // answer comes it finds 2 here and is dropped.
  std::uint64_t id = ++b->load;
  // The closure is kept in pending_, a member of this network, so a plain this is enough; the
  // shared b keeps the banner's state until the answer.
  at(kLoadSeconds, [this, b, id] {
    if (b->destroyed || b->load != id) return;
    bool ok = fills();
    trace(b->slot, ok ? "loaded" : "failed");
    // A failed reload leaves loaded as it was, so a banner filled earlier stays up. The hook runs
    // before sync() so that the picture is chosen before the banner appears.
    if (ok) {
      b->loaded = true;
      bannerFilled(b);
    }
    sync(*b);
  });
}

void AdNetwork::setVisible(AdBanner& b, bool visible) {
  if (b.destroyed) return;
  trace(b.slot, visible ? "show" : "hide");
  b.visible = visible;
  sync(b);
}

void AdNetwork::destroy(AdBanner& b) {
  if (b.destroyed) return;
  trace(b.slot, "destroy");
  b.destroyed = true;
  if (b.obj && canvas_) canvas_->destroyChild(b.obj);
  b.obj = nullptr;
  // This comes last because it may drop the network's reference to b, which must not be touched
  // after that unless the caller holds another.
  std::erase_if(banners_, [&b](const std::shared_ptr<AdBanner>& x) { return x.get() == &b; });
}

// --- interstitial and rewarded ads -----------------------------------------

void AdNetwork::load(const std::shared_ptr<AdScreen>& f) {
  if (f->phase == AdPhase::Destroyed) return;
  if (f->phase == AdPhase::Showing || f->phase == AdPhase::Done) {
    e_.device().LogWarning(f->slot + " ad was already shown; make a new one to load again");
    return;
  }
  trace(f->slot, "load");
  // Loading an ad that is already loaded sends it back to Loading, so it can't be shown until the
  // new answer arrives.
  f->phase = AdPhase::Loading;
  std::uint64_t id = ++f->load;
  at(kLoadSeconds, [this, f, id] {
    if (f->phase != AdPhase::Loading || f->load != id) return;
    if (fills()) {
      trace(f->slot, "loaded");
      f->phase = AdPhase::Loaded;
      return;
    }
    trace(f->slot, "failed");
    // The phase is reset before the handler runs: a handler may start a new load at once, and
    // resetting afterwards would overwrite its Loading phase and get its answer dropped.
    f->phase = AdPhase::Idle;
    if (f->ad)
      deliver(f->ad->OnAdFailedToLoad, std::string(e_.device().internetReachable ? "No fill" : "Network error"));
  });
}

void AdNetwork::show(const std::shared_ptr<AdScreen>& f) {
  if (f->phase != AdPhase::Loaded) {
    e_.device().LogWarning(f->slot + " ad is not ready to be shown");
    return;
  }
  if (showing_) {
    e_.device().LogWarning(f->slot + " ad not shown: another ad is on screen");
    return;
  }
  trace(f->slot, "show");
  f->phase = AdPhase::Showing;
  f->secondsLeft = kRewardSeconds;
  f->openedAt = e_.now();
  showing_ = f;
  // The hook comes before buildScreen() because a provider may choose here what drawScreen() then
  // draws.
  screenShown(*f);
  buildScreen(f);
  // Queued so that the opening event follows the return of show(). An ad destroyed before then is
  // no longer Showing, so it neither reports opening nor pauses the app.
  at(0, [this, f] {
    if (f->phase != AdPhase::Showing) return;
    trace(f->slot, "opened");
    if (f->ad) deliver(f->ad->OnAdOpening);
    if (!e_.paused()) e_.setPaused(true);
    if (f->rewarded) at(1, [this, f] { tick(f); });
    screenOpened(f);
  });
}

void AdNetwork::close(const std::shared_ptr<AdScreen>& f) {
  if (f->phase != AdPhase::Showing) return;
  // Leaving Showing first makes a second tap on the close button do nothing. The app resumes in
  // takeDown(), before the queued closed event.
  f->phase = AdPhase::Done;
  takeDown(*f);
  at(0, [this, f] {
    trace(f->slot, "closed");
    if (f->ad) deliver(f->ad->OnAdClosed);
  });
}

void AdNetwork::destroy(AdScreen& f) {
  if (f.phase == AdPhase::Destroyed) return;
  trace(f.slot, "destroy");
  // Takes the ad down as close() does, but queues no closed event.
  if (f.phase == AdPhase::Showing) takeDown(f);
  f.phase = AdPhase::Destroyed;
}

GameObject& AdNetwork::addCloseButton(GameObject& screen, const std::shared_ptr<AdScreen>& f) {
  GameObject& closeBtn = screen.addChild("AdClose");
  // the screen holds no owning reference back to the network
  closeBtn.addButton([w = weak_from_this(), f] {
    if (auto n = w.lock()) n->close(f);
  });
  return closeBtn;
}

// --- the clock and the scene -------------------------------------------------

void AdNetwork::arm(double due) {
  e_.delay(due - e_.now(), [w = weak_from_this()] {
    if (auto n = w.lock()) n->fire();
  });
}

// Runs everything due, earliest first, ties in the order they were asked for.
void AdNetwork::fire() {
  // The search starts over each round, because a call may queue others. One queued with no delay
  // is already due and runs in this same pass, after those due earlier.
  for (;;) {
    auto it = std::min_element(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) {
      return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    if (it == pending_.end() || it->due > e_.now()) return;
    // Moved out and erased before it runs: fn may call at(), and a growing vector would invalidate
    // the iterator.
    auto fn = std::move(it->fn);
    pending_.erase(it);
    fn();
  }
}

// The new scene has none of our objects: draw the ads that are still up into it.
void AdNetwork::sceneStarted() {
  // The old scene's objects are forgotten, not destroyed: these pointers refer to a scene that is
  // no longer running.
  canvas_ = nullptr;
  for (auto& b : banners_) {
    b->obj = nullptr;
    sync(*b);
  }
  if (showing_) {
    showing_->screen = nullptr;
    buildScreen(showing_);
  }
  // The queue outlives the scene but the engine's timers do not, so each entry gets a new one. A
  // surplus timer finds nothing due and returns.
  for (const auto& p : pending_) arm(p.due);
  // the scene's own start may still resize the camera
  if (canvas_) at(0, [this] { relayout(); });
}

void AdNetwork::refit() {
  if (canvas_) canvas_->size = {kScreenWidth, 2 * halfHeight()};
  relayout();
}

void AdNetwork::relayout() {
  for (auto& b : banners_) sync(*b);
  if (showing_ && showing_->screen) placeScreen(*showing_->screen, *showing_);
}

void AdNetwork::tick(const std::shared_ptr<AdScreen>& f) {
  // Closing or destroying the ad ends the countdown here, so no reward follows. Otherwise
  // secondsLeft goes 5, 4, 3, 2, 1, 0 and the fifth tick earns it.
  if (f->phase != AdPhase::Showing) return;
  --f->secondsLeft;
  updateScreen(*f);
  if (f->secondsLeft > 0) {
    at(1, [this, f] { tick(f); });
    return;
  }
  trace(f->slot, "reward");
  if (f->rewardedAd) deliver(f->rewardedAd->OnUserEarnedReward, Reward{"Reward", 1});
}

// Off the screen, and the app comes back.
void AdNetwork::takeDown(AdScreen& f) {
  // The hook runs while the ad's object still exists; the pointer is cleared below.
  screenGone(f);
  if (f.screen && canvas_) canvas_->destroyChild(f.screen);
  f.screen = nullptr;
  if (showing_.get() == &f) showing_.reset();
  if (e_.paused()) e_.setPaused(false);
}

bool AdNetwork::fills() const { return e_.device().internetReachable && e_.device().adNetworkFills; }

void AdNetwork::trace(const std::string& slot, const char* action) { e_.trace("ad", slot + " " + action); }

// Without a scene or camera, half the game's design height stands in.
float AdNetwork::halfHeight() const {
  Scene* s = e_.scene();
  return s && s->camera ? s->camera->orthographicSize : kGameScreen.y / 2;
}

// Made on first use and kept until the scene changes. Null means there is no scene yet; callers
// then give up, and sceneStarted() draws what is missing.
GameObject* AdNetwork::canvas() {
  if (canvas_) return canvas_;
  Scene* s = e_.scene();
  if (!s) return nullptr;
  canvas_ = &s->add("AdCanvas");
  canvas_->addCanvas().sortingOrder = kCanvasOrder;
  canvas_->size = {kScreenWidth, 2 * halfHeight()};
  return canvas_;
}

// A banner takes no room until it is filled and shown: an empty slot leaves the game as it is.
void AdNetwork::sync(AdBanner& b) {
  // Can be called after any change: the object is made once per scene, then only its activity and
  // position are updated.
  if (!b.obj) {
    GameObject* c = canvas();
    if (!c) return;
    b.obj = &c->addChild(b.name);
    b.obj->size = b.size == AdSize::AdaptiveFullWidth ? Vec2{kScreenWidth, kBannerHeight} : kRectangle;
    drawBanner(b);
  }
  b.obj->SetActive(b.loaded && b.visible);
  // Positions are centres measured from the middle of the screen. With half at 400, a banner 50
  // high sits at y 375 on top or -375 at the bottom.
  float half = halfHeight();
  float h = b.obj->size.y;
  float y = 0;
  switch (b.position) {
    case AdPosition::Top: y = half - h / 2; break;
    case AdPosition::Bottom: y = -half + h / 2; break;
    case AdPosition::Center: y = 0; break;
  }
  b.obj->setPosition({0, y});
}

void AdNetwork::buildScreen(const std::shared_ptr<AdScreen>& f) {
  GameObject* c = canvas();
  if (!c) return;
  GameObject& s = c->addChild("AdScreen");
  s.addCanvas().sortingOrder = kScreenOrder;
  drawScreen(s, f);
  // Set before updateScreen(), which works on the ad through this pointer.
  f->screen = &s;
  placeScreen(s, *f);
  updateScreen(*f);
}

void AdNetwork::placeScreen(GameObject& s, const AdScreen& f) {
  float half = halfHeight();
  const Device& d = e_.device();
  float aspect = d.screenHeight > 0 ? static_cast<float>(d.screenWidth) / static_cast<float>(d.screenHeight) : 0;
  // Wide enough for windows broader than the game: with half at 400, a 1600 by 900 window needs
  // about 1422 units. A narrow one, or a height of 0, falls back to the game's width.
  s.size = {std::max(kScreenWidth, 2 * half * aspect), 2 * half};
  s.setPosition({0, 0});
  layoutScreen(s, f, half);
}

// --- the game's handles --------------------------------------------------------

namespace {

// Holds the network weakly, so calls made after it is gone do nothing. Dropping this handle leaves
// the banner in the network's list, still on screen.
class NetBanner final : public BannerView {
 public:
  NetBanner(std::weak_ptr<AdNetwork> net, std::shared_ptr<AdBanner> st) : net_(std::move(net)), st_(std::move(st)) {}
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
  std::weak_ptr<AdNetwork> net_;
  std::shared_ptr<AdBanner> st_;
};

// Registers itself in the shared ad state so that events can reach the game's handlers. The
// destructor clears both pointers, since queued calls may still hold that state; their events then
// go nowhere, while an ad on screen stays up.
template <class Base>
class NetFullScreen final : public Base {
 public:
  NetFullScreen(std::weak_ptr<AdNetwork> net, std::shared_ptr<AdScreen> st) : net_(std::move(net)), st_(std::move(st)) {
    st_->ad = this;
    if constexpr (std::is_same_v<Base, RewardedAd>) st_->rewardedAd = this;
  }
  ~NetFullScreen() override {
    st_->ad = nullptr;
    st_->rewardedAd = nullptr;
  }
  void LoadAd(const AdRequest&) override {
    if (auto n = net_.lock()) n->load(st_);
  }
  bool IsLoaded() const override { return st_->phase == AdPhase::Loaded; }
  void Show() override {
    if (auto n = net_.lock()) n->show(st_);
  }
  void Destroy() override {
    if (auto n = net_.lock()) n->destroy(*st_);
  }

 private:
  std::weak_ptr<AdNetwork> net_;
  std::shared_ptr<AdScreen> st_;
};

// Holds the lasting reference to the network; the ad handles have weak ones. The ad unit ids are
// ignored.
class NetAds final : public Ads {
 public:
  explicit NetAds(std::shared_ptr<AdNetwork> net) : net_(std::move(net)) {}

  void Initialize(std::function<void()> done) override {
    if (done) net_->at(0, std::move(done));
  }

  std::unique_ptr<BannerView> CreateBannerView(const std::string&, AdSize size, AdPosition position,
                                               const std::string& viewName) override {
    return std::make_unique<NetBanner>(net_, net_->newBanner(size, position, viewName));
  }

  std::unique_ptr<InterstitialAd> CreateInterstitialAd(const std::string&) override {
    auto st = std::make_shared<AdScreen>();
    st->slot = "interstitial";
    return std::make_unique<NetFullScreen<InterstitialAd>>(net_, st);
  }

  std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string&) override {
    auto st = std::make_shared<AdScreen>();
    st->slot = "rewarded";
    st->rewarded = true;
    return std::make_unique<NetFullScreen<RewardedAd>>(net_, st);
  }

 private:
  std::shared_ptr<AdNetwork> net_;
};

}  // namespace

std::unique_ptr<Ads> makeAds(std::shared_ptr<AdNetwork> network) {
  // Must come before the move below, which leaves network empty.
  network->listen();
  return std::make_unique<NetAds>(std::move(network));
}

}  // namespace tv
