#pragma once
// The game scene's ads: four banners, an interstitial and a rewarded video that unlocks the
// hint of the current stage.

#include <memory>

#include "exploration/GameScene.h"
#include "platform/Ads.h"
#include "platform/Engine.h"

namespace tv {

class GameGoogleMobileAds : public Behaviour {
 public:
  void build(GameScene& g);
  void connect(GameScene& g);
  void Start() override;

  void RequestBanner();
  void RequestInterstitial();
  void showIS();
  void CreateAndLoadRewardedAd();
  void UserChoseToWatchAd();

  void HandleOnAdOpened();
  void HandleAdClosed();
  void HandleAdReLoad();
  void HandleRewardedAdOpening();
  void HandleUserEarnedReward(const Reward& reward);
  void HandleRewardedAdClosed();
  void HandleRewardedAdFailedToLoad();

  // bannerView1 … bannerView4 by number; nothing happens to a banner not made yet.
  void showBanner(int n);
  void hideBanner(int n);
  // The four banner views and the interstitial go for good (the escape, the way back to the title).
  void destroyAds();

  MenuBtnController* menuBtnController = nullptr;
  HintBtnController* hintBtnController = nullptr;

  std::unique_ptr<BannerView> bannerView1;  // top
  std::unique_ptr<BannerView> bannerView2;  // bottom
  std::unique_ptr<BannerView> bannerView3;  // menu rectangle
  std::unique_ptr<BannerView> bannerView4;  // pause rectangle
  std::unique_ptr<InterstitialAd> interstitial;
  std::unique_ptr<RewardedAd> rewardedAd;

 private:
  void _waitConnect();
  void _waitConnectReward();
  BannerView* banner(int n);
  void fullScreenAdOpened();
  void fullScreenAdClosed();
  // the current stage's hint, paid for by a video: kept in the save and shown
  void unlockHint();

  int reShowCount = 0;
  bool is_close_interstitial = false;
  bool isrewardedAdIS = false;
};

}  // namespace tv
