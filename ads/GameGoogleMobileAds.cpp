/*
 * Loads the scene's ads 4.5 s after it starts and requests the next full-screen ad as the last one
 * closes. A hint can be earned in two ways that meet in unlockHint: through the rewarded ad's
 * reward event, or through an interstitial shown in its place, which isrewardedAdIS marks and the
 * close handler pays out. A failed full-screen load waits for the network and is then requested
 * again. The opening and closing handlers switch banners and music around either kind of ad. Until
 * connect has run, the null checks skip the menu and hint controllers.
 */
#include "ads/GameGoogleMobileAds.h"

#include <cstdio>

#include "ads/AdKit.h"
#include "overlays/HintBtnController.h"
#include "overlays/MenuBtnController.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "state/SaveData.h"

namespace tv {

namespace {

constexpr double kStartDelay = 4.5;  // the loading screen is gone by then
constexpr double kReShowInterval = 0.1;
constexpr int kReShowLimit = 10;  // a pending show waits up to a second for its ad

std::string unitId(const char* key) { return engine().settings().get(key); }

}  // namespace

// Builds nothing: the ad network draws its own views.
void GameGoogleMobileAds::build(GameScene& g) {}

void GameGoogleMobileAds::connect(GameScene& g) {
  menuBtnController = g.menuBtnController;
  hintBtnController = g.hintBtnController;
}

void GameGoogleMobileAds::Start() {
  delay(kStartDelay, [this] {
    RequestBanner();
    RequestInterstitial();
    CreateAndLoadRewardedAd();
  });
}

// Can be called again: views from an earlier call are destroyed before their pointers are
// overwritten.
void GameGoogleMobileAds::RequestBanner() {
  for (auto* view : {&bannerView1, &bannerView2, &bannerView3, &bannerView4})
    if (*view) (*view)->Destroy();

  bannerView1 =
      ads().CreateBannerView(unitId("ad_unit_top_banner"), AdSize::AdaptiveFullWidth, AdPosition::Top, "bannerView1");
  bannerView2 = ads().CreateBannerView(unitId("ad_unit_bottom_banner"), AdSize::AdaptiveFullWidth, AdPosition::Bottom,
                                       "bannerView2");
  bannerView3 = ads().CreateBannerView(unitId("ad_unit_menu_rectangle"), AdSize::MediumRectangle, AdPosition::Bottom,
                                       "bannerView3");
  bannerView4 = ads().CreateBannerView(unitId("ad_unit_pause_rectangle"), AdSize::MediumRectangle, AdPosition::Center,
                                       "bannerView4");

  AdRequest request;
  bannerView1->LoadAd(request);
  bannerView2->LoadAd(request);
  bannerView3->LoadAd(request);
  bannerView4->LoadAd(request);

  // the strips stay away until the first-run help has been read
  if (SaveData::Instance().Tutorial) {
    bannerView1->Hide();
    bannerView2->Hide();
  }
  bannerView3->Hide();
  bannerView4->Hide();
}

// is_close_interstitial must be true by now if the old ad is to be destroyed; the closed and
// failed handlers set it before coming here.
void GameGoogleMobileAds::RequestInterstitial() {
  requestInterstitial(interstitial, is_close_interstitial,
                      {[this] { HandleOnAdOpened(); }, [this] { HandleAdClosed(); }, [this] { HandleAdReLoad(); }});
}

// Shows the interstitial or polls for it. With none loaded, the first call and ten repeats 0.1 s
// apart each look once; the eleventh look finds reShowCount at 10, gives up without a message and
// resets the count for the next request.
void GameGoogleMobileAds::showIS() {
  if (interstitial && interstitial->IsLoaded()) {
    interstitial->Show();
    reShowCount = 0;
    return;
  }
  if (reShowCount < kReShowLimit) {
    ++reShowCount;
    delay(kReShowInterval, [this] { showIS(); });
    return;
  }
  reShowCount = 0;
}

// Assigning the new ad releases the previous one. The handlers are bound before LoadAd so that no
// event of this load is missed.
void GameGoogleMobileAds::CreateAndLoadRewardedAd() {
  rewardedAd = ads().CreateRewardedAd(unitId("ad_unit_rewarded"));
  rewardedAd->OnAdFailedToLoad = [this](const std::string&) { HandleRewardedAdFailedToLoad(); };
  rewardedAd->OnAdOpening = [this] { HandleRewardedAdOpening(); };
  rewardedAd->OnUserEarnedReward = [this](const Reward& r) { HandleUserEarnedReward(r); };
  rewardedAd->OnAdClosed = [this] { HandleRewardedAdClosed(); };
  rewardedAd->LoadAd(AdRequest{});
}

// Tries the rewarded ad first, then a loaded interstitial, and with neither tells the hint
// controller that no reward is coming. Unlike showIS, it doesn't wait for an ad to load.
void GameGoogleMobileAds::UserChoseToWatchAd() {
  if (rewardedAd && rewardedAd->IsLoaded()) {
    rewardedAd->Show();
  } else if (interstitial && interstitial->IsLoaded()) {
    // the hint is unlocked when this interstitial closes
    isrewardedAdIS = true;
    interstitial->Show();
    // Clears the count here too, so a later showIS starts with its full ten repeats.
    reShowCount = 0;
  } else if (hintBtnController) {
    hintBtnController->notrewardHint();
  }
}

void GameGoogleMobileAds::HandleOnAdOpened() { fullScreenAdOpened(); }

void GameGoogleMobileAds::HandleAdClosed() {
  fullScreenAdClosed();
  // Set before the request, which destroys the closed ad only when this flag is true and then
  // clears it for the new one.
  is_close_interstitial = true;
  RequestInterstitial();
  if (isrewardedAdIS) {
    // Cleared before the unlock so that the next ordinary interstitial doesn't grant a hint as
    // well.
    isrewardedAdIS = false;
    unlockHint();
  }
}

void GameGoogleMobileAds::HandleAdReLoad() {
  is_close_interstitial = true;
  _waitConnect();
}

void GameGoogleMobileAds::HandleRewardedAdOpening() { fullScreenAdOpened(); }

void GameGoogleMobileAds::HandleUserEarnedReward(const Reward& reward) {
  char amount[32];
  // %g drops trailing zeros, so an amount of 1 is logged as "1" and 1.5 as "1.5".
  std::snprintf(amount, sizeof amount, "%g", reward.Amount);
  device().Log(std::string("HandleRewardedAdRewarded event received for ") + amount + " " + reward.Type);
  unlockHint();
}

void GameGoogleMobileAds::unlockHint() {
  SaveData::Instance().Hint = true;
  // Saved before the controller is told, so the paid-for hint is on record even when no controller
  // is connected.
  SaveData::Instance().Save();
  if (hintBtnController) hintBtnController->rewardHint();
}

// The reward isn't granted here but in HandleUserEarnedReward, so closing the video early only
// loads the next one and restores banners and music.
void GameGoogleMobileAds::HandleRewardedAdClosed() {
  CreateAndLoadRewardedAd();
  fullScreenAdClosed();
}

void GameGoogleMobileAds::HandleRewardedAdFailedToLoad() { _waitConnectReward(); }

void GameGoogleMobileAds::_waitConnect() {
  retryWhenOnline([this] { RequestInterstitial(); });
}

void GameGoogleMobileAds::_waitConnectReward() {
  retryWhenOnline([this] { CreateAndLoadRewardedAd(); });
}

// The pause a full-screen ad causes is the game's own: no pause overlay on the return.
void GameGoogleMobileAds::fullScreenAdOpened() {
  if (menuBtnController) menuBtnController->isnotBg = true;
  hideBanner(1);
  hideBanner(3);
  quietMusicForAd(true);
}

void GameGoogleMobileAds::fullScreenAdClosed() {
  showBanner(1);
  showBanner(3);
  quietMusicForAd(false);
}

// Gives null for a number outside 1 to 4 and for a view not made or already destroyed, which
// showBanner and hideBanner rely on.
BannerView* GameGoogleMobileAds::banner(int n) {
  switch (n) {
    case 1: return bannerView1.get();
    case 2: return bannerView2.get();
    case 3: return bannerView3.get();
    case 4: return bannerView4.get();
    default: return nullptr;
  }
}

void GameGoogleMobileAds::showBanner(int n) {
  if (BannerView* b = banner(n)) b->Show();
}

void GameGoogleMobileAds::hideBanner(int n) {
  if (BannerView* b = banner(n)) b->Hide();
}

void GameGoogleMobileAds::destroyAds() {
  for (auto* view : {&bannerView1, &bannerView2, &bannerView3, &bannerView4})
    if (*view) {
      (*view)->Destroy();
      // Emptying the pointer turns later showBanner and hideBanner calls into no-ops; a showIS
      // still polling likewise finds no interstitial and runs out its count.
      view->reset();
    }
  if (interstitial) {
    interstitial->Destroy();
    interstitial.reset();
  }
}

}  // namespace tv
