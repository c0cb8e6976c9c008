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

};

}  // namespace tv
