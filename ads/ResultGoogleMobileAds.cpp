/*
 * Loads one interstitial for the result scene and goes on to closeResult whether or not it can be
 * shown. Start requests the ad, and showIS plays it or leaves at once; after a showing, the close
 * callback does the leaving. A failed load polls for a connection and requests again.
 */
#include "ads/ResultGoogleMobileAds.h"

#include "platform/Device.h"
#include "platform/Settings.h"
#include "platform/Sound.h"
#include "scenes/ResultBtnController.h"
#include "state/SaveData.h"

namespace tv {

namespace {
constexpr double kReconnectInterval = 30;
}  // namespace

void ResultGoogleMobileAds::Start() { RequestInterstitial(); }

void ResultGoogleMobileAds::RequestInterstitial() {
  // True just after a failed load, since closing an ad here leaves the scene instead of requesting
  // another.
  if (is_close_interstitial && interstitialResult) interstitialResult->Destroy();
  interstitialResult = ads().CreateInterstitialAd(engine().settings().get("ad_unit_interstitial"));
  interstitialResult->OnAdOpening = [this] { HandleOnAdOpened(); };
  interstitialResult->OnAdClosed = [this] { HandleAdClosed(); };
  interstitialResult->OnAdFailedToLoad = [this](const std::string&) { HandleAdReLoad(); };
  interstitialResult->LoadAd(AdRequest{});
  is_close_interstitial = false;
}

// Does not wait for an ad that is still loading, so the player is never held up here.
void ResultGoogleMobileAds::showIS() {
  if (interstitialResult && interstitialResult->IsLoaded())
    interstitialResult->Show();
  else
    leave();
}

void ResultGoogleMobileAds::HandleOnAdOpened() {
  if (SaveData::Instance().BGM) sound().SetBaseVolumeBGM(0);
}

// The music volume comes back before leaving.
void ResultGoogleMobileAds::HandleAdClosed() {
  if (SaveData::Instance().BGM) sound().SetBaseVolumeBGM(1);
  leave();
}

void ResultGoogleMobileAds::HandleAdReLoad() {
  is_close_interstitial = true;
  _waitConnect();
}

// Tries again only once the device is back online, looking every 30 s.
void ResultGoogleMobileAds::_waitConnect() {
  delay(kReconnectInterval, [this] {
    if (device().internetReachable)
      RequestInterstitial();
    else
      _waitConnect();
  });
}

void ResultGoogleMobileAds::leave() {
  if (resultBtnController) resultBtnController->closeResult();
}

}  // namespace tv
