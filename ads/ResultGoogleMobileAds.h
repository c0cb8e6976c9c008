#pragma once
// The result scene's interstitial: loaded when the scene starts, shown on the way back to the
// title, which follows when it closes (or at once when there is none).

#include <memory>

#include "platform/Ads.h"
#include "platform/Engine.h"

namespace tv {

class ResultBtnController;

class ResultGoogleMobileAds : public Behaviour {
 public:
  void Start() override;

  void RequestInterstitial();
  void showIS();

  void HandleOnAdOpened();
  void HandleAdClosed();
  void HandleAdReLoad();

  ResultBtnController* resultBtnController = nullptr;
  std::unique_ptr<InterstitialAd> interstitialResult;

 private:
  void _waitConnect();
  void leave();

  bool is_close_interstitial = false;
};

}  // namespace tv
