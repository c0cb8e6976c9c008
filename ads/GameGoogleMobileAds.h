#pragma once

#include "exploration/GameScene.h"
#include "platform/Engine.h"

namespace tv {

class GameGoogleMobileAds : public Behaviour {
 public:
  void build(GameScene& g);
  void connect(GameScene& g);

  void showIS();
  void UserChoseToWatchAd();
  void showBanner(int n);
  void hideBanner(int n);
  // the four banner views and the interstitial go for good (the escape, the way back to the title)
  void destroyAds();

};

}  // namespace tv
