#include "ads/GameGoogleMobileAds.h"

namespace tv {

void GameGoogleMobileAds::build(GameScene& g) {}
void GameGoogleMobileAds::connect(GameScene& g) {}
void GameGoogleMobileAds::showIS() {}
void GameGoogleMobileAds::UserChoseToWatchAd() {}
void GameGoogleMobileAds::showBanner(int /*n*/) {}
void GameGoogleMobileAds::hideBanner(int /*n*/) {}
void GameGoogleMobileAds::destroyAds() {}

}  // namespace tv
