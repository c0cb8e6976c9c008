#pragma once
// The advertising SDK as the game sees it: banner views, interstitial ads and rewarded ads.
// Every event arrives on the main thread, after the call that caused it has returned.
// The engine holds one provider (tv::ads()): the simulated network until the frontend picks
// another (house ads for players, AdNetwork.h).

#include <functional>
#include <memory>
#include <string>

namespace tv {

enum class AdSize {
  AdaptiveFullWidth,  // anchored adaptive banner: the full screen width, 50 units high
  MediumRectangle,    // 300 x 250
};

enum class AdPosition { Top, Bottom, Center };

// What an ad is requested with; targeting and consent are the network's business.
struct AdRequest {};

struct Reward {
  std::string Type;
  double Amount = 0;
};

class BannerView {
 public:
  virtual ~BannerView() = default;
  // A loaded banner is visible until it is hidden; a banner hidden before its load stays hidden.
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Takes the banner off the screen for good. A banner view dropped without this stays on
  // screen, as it would on a phone.
  virtual void Destroy() = 0;
};

// An interstitial or a rewarded ad: loaded once, shown once, then replaced by a new one.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  // Covers the game: opening event, the app pauses; when the player closes it the app resumes,
  // then the closed event. Does nothing unless the ad is loaded.
  virtual void Show() = 0;
  virtual void Destroy() = 0;

  std::function<void(const std::string& error)> OnAdFailedToLoad;
  std::function<void()> OnAdOpening;
  std::function<void()> OnAdClosed;
};

class InterstitialAd : public FullScreenAd {};

class RewardedAd : public FullScreenAd {
 public:
  // Sent while the ad is still open, once the player has watched enough of it.
  std::function<void(const Reward& reward)> OnUserEarnedReward;
};

class Ads {
 public:
  virtual ~Ads() = default;
  // Starts the SDK; `done` (optional) runs when it is ready. Loads do not wait for it.
  virtual void Initialize(std::function<void()> done = {}) = 0;
  // `viewName` is how the view is known on screen and in the trace ("bannerView1").
  virtual std::unique_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size, AdPosition position,
                                                       const std::string& viewName) = 0;
  virtual std::unique_ptr<InterstitialAd> CreateInterstitialAd(const std::string& adUnitId) = 0;
  virtual std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
};

// The engine's ad network.
Ads& ads();

}  // namespace tv
