#pragma once

#include "exploration/GameScene.h"
#include "platform/Engine.h"

namespace tv {

// The pause overlay shown when the player comes back to the game from elsewhere.
class BackgroundController : public Behaviour {
 public:
  void build(GameScene& g);
  void connect(GameScene& g);

  void openBackground();
  void closeBackground();
  void CloseBackgroundBtnDown();

  CanvasGroup* BackgroundCanvas = nullptr;
  CanvasGroup* MenuCanvas = nullptr;
  CanvasGroup* HelpCanvas = nullptr;
  GameGoogleMobileAds* gameGoogleMobileAds = nullptr;
};

}  // namespace tv
