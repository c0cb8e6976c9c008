/*
 * Loads an interstitial as the scene starts and leads both outcomes of showIS to leave: at once
 * when no ad is ready, otherwise from the close handler.
 */
#include "ads/ResultGoogleMobileAds.h"

#include "ads/AdKit.h"
#include "scenes/ResultBtnController.h"

namespace tv {

void ResultGoogleMobileAds::Start() { RequestInterstitial(); }

void ResultGoogleMobileAds::RequestInterstitial() {
  requestInterstitial(interstitialResult, is_close_interstitial,
                      {[this] { HandleOnAdOpened(); }, [this] { HandleAdClosed(); }, [this] { HandleAdReLoad(); }});
}

void ResultGoogleMobileAds::showIS() {
  // An ad still loading counts as none, so the player isn't kept waiting for it.
  if (interstitialResult && interstitialResult->IsLoaded())
    interstitialResult->Show();
  else
    leave();
}

void ResultGoogleMobileAds::HandleOnAdOpened() { quietMusicForAd(true); }

void ResultGoogleMobileAds::HandleAdClosed() {
  quietMusicForAd(false);
  leave();
}

void ResultGoogleMobileAds::HandleAdReLoad() {
  // A failed ad counts as finished, so the retried request destroys it before replacing it.
  is_close_interstitial = true;
  _waitConnect();
}

void ResultGoogleMobileAds::_waitConnect() {
  retryWhenOnline([this] { RequestInterstitial(); });
}

void ResultGoogleMobileAds::leave() {
  if (resultBtnController) resultBtnController->closeResult();
}

}  // namespace tv
