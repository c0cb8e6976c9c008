#pragma once
// What the game scene's and the result scene's ad controllers do alike: make and load an
// interstitial, try a failed load again once the device is back online, and keep the music quiet
// while a full-screen ad covers the game.

#include <functional>
#include <memory>

#include "platform/Ads.h"

namespace tv {

// A controller's handlers for its interstitial's events.
struct InterstitialEvents {
  std::function<void()> opened;
  std::function<void()> closed;
  std::function<void()> failedToLoad;
};

// A fresh interstitial in `ad`, its events bound and its load begun. The one it replaces is
// destroyed first when it is finished with (`finished`: closed or failed), and `finished` is
// false again for the new one.
void requestInterstitial(std::unique_ptr<InterstitialAd>& ad, bool& finished, InterstitialEvents on);

// Runs `request` once the device is online, looking every 30 s for as long as the scene lives.
void retryWhenOnline(std::function<void()> request);

// The music's base volume while a full-screen ad shows (0) and after it (1); music the player has
// switched off is left as it is.
void quietMusicForAd(bool adShowing);

}  // namespace tv
