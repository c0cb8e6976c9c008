/*
 * Gives both ad controllers one load cycle: a request binds the caller's handlers and starts
 * loading, and a failure handler can hand that request to a timer that re-arms itself until the
 * device is reachable.
 */
#include "ads/AdKit.h"

#include <string>
#include <utility>

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Settings.h"
#include "platform/Sound.h"
#include "state/SaveData.h"

namespace tv {

namespace {
constexpr double kReconnectInterval = 30;
}  // namespace

void requestInterstitial(std::unique_ptr<InterstitialAd>& ad, bool& finished, InterstitialEvents on) {
  if (finished && ad) ad->Destroy();
  ad = ads().CreateInterstitialAd(engine().settings().get("ad_unit_interstitial"));
  // The handlers go in before LoadAd, so even an early failure reaches failedToLoad.
  ad->OnAdOpening = std::move(on.opened);
  ad->OnAdClosed = std::move(on.closed);
  ad->OnAdFailedToLoad = [failed = std::move(on.failedToLoad)](const std::string&) { failed(); };
  ad->LoadAd(AdRequest{});
  finished = false;
}

void retryWhenOnline(std::function<void()> request) {
  // The first look also waits the full interval, so a load that failed while online isn't repeated
  // at once.
  delay(kReconnectInterval, [request = std::move(request)] {
    if (device().internetReachable)
      request();
    else
      retryWhenOnline(request);
  });
}

void quietMusicForAd(bool adShowing) {
  if (SaveData::Instance().BGM) sound().SetBaseVolumeBGM(adShowing ? 0 : 1);
}

}  // namespace tv
