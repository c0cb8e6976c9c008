/*
 * Supplies the pictures, buttons and animation for the ads that AdNetwork times and places. For a
 * full-screen ad, screenShown() picks the promotion, drawScreen() builds the children, and
 * layoutScreen() and updateScreen() find them again by name, so those names must agree.
 * screenOpened() then queues the calls that reveal the buttons or run the slideshow. Filled
 * banners take promotions in turn and move on by themselves. Tapping a promotion ends in open(),
 * which picks the link.
 */
#include "platform/AdsHouse.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/AdNetwork.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Language.h"
#include "platform/Settings.h"
#include "platform/Sound.h"
#include "platform/Words.h"

namespace tv {

namespace {

// What the maker promotes, in turn; the pictures are HouseAd_Strip_<name>, HouseAd_Rect_<name>
// and HouseAd_Screen_<name>.
enum Promotion { kApps, kLine, kShare, kReview, kPromotions };

// The result is the end of a sprite name, so it must match the picture files. Callers keep p in
// range with % kPromotions.
const char* promotionName(int p) {
  switch (p) {
    case kApps: return "Apps";
    case kLine: return "Line";
    case kShare: return "Share";
    default: return "Review";
  }
}

constexpr double kBannerRefresh = 30;  // a shown banner moves on to the next promotion
constexpr double kCloseAfter = 1;      // the interstitial's close button comes after a second
constexpr double kVideoSeconds = 5;    // the rewarded video runs until its reward
constexpr double kFrame = 1.0 / 15;
constexpr float kSlideFade = 0.4f;
constexpr float kSlideZoom = 0.06f;
constexpr Vec2 kSkipSize{72, 72};
constexpr Vec2 kCloseSize{260, 84};
constexpr float kBandHeight = 110;
constexpr float kFooterHeight = 96;
// Where each picture draws its call-to-action button (centre from the picture's centre, size):
// only that button opens the link, so a tap meant for the game that lands on an ad opens nothing.
struct Spot {
  Vec2 at, size;
};
// On the strip the button reaches from 151 to 287 units right of the centre (219 plus or minus
// 68); taps elsewhere on the strip open no link.
constexpr Spot kStripOpen{{219, 0}, {136, 42}};
constexpr Spot kRectOpen{{0, -97}, {178, 46}};
constexpr Spot kScreenOpen{{0, -286}, {348, 94}};

class HouseNetwork final : public AdNetwork {
 public:
  using AdNetwork::AdNetwork;

 protected:
  void drawBanner(AdBanner& b) override {
    b.obj->addImage(bannerSprite(b));
    AdBanner* banner = &b;  // lives longer than its object on screen
    // The promotion is passed as a function because it changes while the banner is up; a tap opens
    // the link of the picture shown at that moment.
    addOpenButton(*b.obj, b.obj->name + "Open", b.size == AdSize::AdaptiveFullWidth ? kStripOpen : kRectOpen,
                  [banner] { return banner->creative; });
  }

  void bannerFilled(const std::shared_ptr<AdBanner>& b) override {
    // One counter serves all banners: the first fill gets Apps, the second Line, and the fifth
    // starts again at Apps.
    b->creative = nextBanner_++ % kPromotions;
    dress(*b);
    refreshLater(b, b->load);
  }

  void screenShown(AdScreen& f) override {
    // Chosen on showing, not on loading, so an ad that is loaded but never shown uses up no turn.
    if (!f.rewarded) f.creative = nextScreen_++ % kPromotions;
  }

  void drawScreen(GameObject& s, const std::shared_ptr<AdScreen>& f) override {
    if (f->rewarded) {
      s.addImage().color = {0, 0, 0, 1};
      int k = 0;
      // animate() plays the slides in the order they are added here and recognises them by the
      // "AdSlide" prefix.
      for (const std::string& picture : words(engine().settings().get("ads.house.video_pictures"))) {
        GameObject& slide = s.addChild("AdSlide" + std::to_string(++k));
        slide.size = kGameScreen;
        slide.addImage(picture).raycastTarget = false;
      }
      GameObject& band = s.addChild("AdBand");
      band.size = {kScreenWidth, kBandHeight};
      band.addImage("HouseAd_VideoBand");
      GameObject& footer = s.addChild("AdFooter");
      footer.size = {kScreenWidth, kFooterHeight};
      footer.addImage().color = {0.1f, 0.07f, 0.05f, 0.8f};
      GameObject& timer = footer.addChild("AdTimer");
      timer.size = {kScreenWidth, kFooterHeight};
      Text& t = timer.addText({});
      t.fontSize = 30;
      t.color = {1, 1, 1, 1};
    } else {
      s.addImage().color = {0.16f, 0.42f, 0.62f, 1};
      GameObject& picture = s.addChild("AdPicture");
      picture.size = kGameScreen;
      picture.addImage(std::string("HouseAd_Screen_") + promotionName(f->creative));
      // it comes with the close button: for a second the whole screen takes no tap
      addOpenButton(picture, "AdOpen", kScreenOpen, [creative = f->creative] { return creative; }).SetActive(false);
    }
    // The image starts without a sprite, but it has to exist: updateScreen() sets its sprite and
    // size.
    addCloseButton(s, f).addImage();
  }

  void layoutScreen(GameObject& s, const AdScreen& f, float half) override {
    GameObject* closeBtn = s.findChild("AdClose");
    if (!f.rewarded) {
      // 50 units in from both edges, which leaves a gap of 14 around the 72-unit button.
      closeBtn->localPosition = {kScreenWidth / 2 - 50, half - 50};
      return;
    }
    s.findChild("AdBand")->localPosition = {0, half - kBandHeight / 2};
    s.findChild("AdFooter")->localPosition = {0, -half + kFooterHeight / 2};
    // Once the reward is earned, the larger button moves to the middle above the footer. With half
    // at 400 it is centred at y -234, its lower edge 28 units above the footer.
    closeBtn->localPosition = earned(f) ? Vec2{0, -half + kFooterHeight + 70} : Vec2{kScreenWidth / 2 - 50, half - 50};
  }

  void updateScreen(AdScreen& f) override {
    // A timed call may arrive after the ad was taken down, when there is nothing left to update.
    if (!f.screen) return;
    GameObject& s = *f.screen;
    GameObject* closeBtn = s.findChild("AdClose");
    if (!f.rewarded) {
      closeBtn->size = kSkipSize;
      closeBtn->image()->sprite = "HouseAd_Skip";
      // The tolerance absorbs rounding: the call queued for this moment comes once, and a
      // difference of 0.9999999999 would otherwise leave both buttons hidden.
      const bool answers = elapsed(f) >= kCloseAfter - 1e-9;
      closeBtn->SetActive(answers);
      s.findChild("AdPicture")->findChild("AdOpen")->SetActive(answers);
      return;
    }
    // Follows the countdown, not the clock, so the button and text change in the same tick that
    // gives the reward.
    bool done = earned(f);
    closeBtn->size = done ? kCloseSize : kSkipSize;
    closeBtn->image()->sprite = done ? "HouseAd_Close" : "HouseAd_Skip";
    s.findChild("AdFooter")->findChild("AdTimer")->text()->text =
        done ? tr("報酬を 獲得しました！")
             : trCount("あと %s 秒で 報酬を獲得", "あと %s 秒で 報酬を獲得", f.secondsLeft);
    animate(s, std::min(elapsed(f), kVideoSeconds));
    // Repeated on each update because the close button's place depends on whether the reward is
    // earned.
    layoutScreen(s, f, halfHeight());
  }

  void screenOpened(const std::shared_ptr<AdScreen>& f) override {
    if (!f->rewarded) {
      at(kCloseAfter, [this, f] { updateScreen(*f); });
      return;
    }
    if (std::string music = engine().settings().get("ads.house.video_music"); !music.empty())
      engine().sound().PlaySE(music);
    // Redraws for the slideshow run beside the one-second ticks, which alone count towards the
    // reward.
    at(kFrame, [this, f] { frame(f); });
  }

  void screenGone(AdScreen& f) override {
    if (!f.rewarded) return;
    if (std::string music = engine().settings().get("ads.house.video_music"); !music.empty())
      engine().sound().FadeOutSE(music, 0.5f);
  }

 private:
  static bool earned(const AdScreen& f) { return f.secondsLeft <= 0; }
  double elapsed(const AdScreen& f) const { return engine().now() - f.openedAt; }

  // The pictures take turns over the video: each fades in over the one before and slowly grows.
  void animate(GameObject& s, double t) {
    std::vector<GameObject*> slides;
    for (const auto& c : s.children())
      if (c->name.rfind("AdSlide", 0) == 0) slides.push_back(c.get());
    if (slides.empty()) return;
    // With two slides each has 2.5 s. At t = 2.7 the second is 0.2 s in, so its alpha is 0.5,
    // while the first has grown to about 1.056.
    const double each = kVideoSeconds / static_cast<double>(slides.size());
    for (size_t k = 0; k < slides.size(); ++k) {
      double since = t - each * static_cast<double>(k);
      // The first slide is opaque from the start, as there is none before it to fade over.
      float in = k == 0 ? 1.0f : static_cast<float>(std::clamp(since / kSlideFade, 0.0, 1.0));
      // Growth lasts through the next slide's fade, so a picture doesn't stop moving while it is
      // being covered.
      float grow = static_cast<float>(std::clamp(since / (each + kSlideFade), 0.0, 1.0));
      slides[k]->image()->color.a = in;
      slides[k]->localScale = {1 + kSlideZoom * grow, 1 + kSlideZoom * grow};
    }
  }

  void frame(const std::shared_ptr<AdScreen>& f) {
    if (f->phase != AdPhase::Showing) return;
    updateScreen(*f);
    // Ends the redraws after five seconds; the ad itself stays up until it is closed or destroyed.
    if (elapsed(*f) < kVideoSeconds) at(kFrame, [this, f] { frame(f); });
  }

  // An unseen button over the call to action drawn in the picture at `spot`.
  GameObject& addOpenButton(GameObject& ad, const std::string& name, Spot spot, std::function<int()> promotion) {
    GameObject& b = ad.addChild(name);
    b.localPosition = spot.at;
    b.size = spot.size;
    // Fully transparent, since the picture already shows the button; this only gives the tap area.
    b.addImage().color = {1, 1, 1, 0};
    b.addButton([w = weak_from_this(), promotion = std::move(promotion)] {
      // weak_from_this() yields the base type, so the cast is needed to reach open(); the object
      // was a HouseNetwork when the button was made.
      if (auto n = w.lock()) static_cast<HouseNetwork&>(*n).open(promotion());
    });
    return b;
  }

  std::string bannerSprite(const AdBanner& b) const {
    return std::string(b.size == AdSize::AdaptiveFullWidth ? "HouseAd_Strip_" : "HouseAd_Rect_") +
           promotionName(b.creative);
  }

  void dress(AdBanner& b) {
    // With no object at the moment, only the number changes; drawBanner() uses it when the banner
    // is next drawn.
    if (b.obj) b.obj->image()->sprite = bannerSprite(b);
  }

  void refreshLater(const std::shared_ptr<AdBanner>& b, std::uint64_t load) {
    at(kBannerRefresh, [this, b, load] {
      // A newer load ends this chain and its fill starts another, so two chains don't turn the
      // same banner. Hidden banners keep turning too.
      if (b->destroyed || b->load != load) return;
      b->creative = (b->creative + 1) % kPromotions;
      dress(*b);
      refreshLater(b, load);
    });
  }

  // Through the game's own link opener, as any link of the game.
  void open(int promotion) {
    const Settings& st = engine().settings();
    switch (promotion) {
      case kApps: engine().device().OpenURL(st.get("link_store_developer")); break;
      case kLine: engine().device().OpenURL(st.get("link_line_add_friend")); break;
      // The text is encoded because spaces or an ampersand in it would break the query.
      case kShare:
        engine().device().OpenURL(
            st.get("link_tweet_intent") + "?text=" +
            urlEncode(st.get(engine().language().english() ? "ads.house.share_text.en" : "ads.house.share_text")));
        break;
      default: engine().device().OpenURL(st.get("link_store_app")); break;
    }
  }

  // Banners and interstitials count separately, so each kind starts with Apps.
  int nextBanner_ = 0;
  int nextScreen_ = 0;
};

}  // namespace

// The network has to be created in a shared_ptr, as its listeners and buttons take weak references
// to it.
std::unique_ptr<Ads> makeHouseAds(Engine& engine) { return makeAds(std::make_shared<HouseNetwork>(engine)); }

}  // namespace tv
