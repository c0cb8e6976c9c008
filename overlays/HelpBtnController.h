/*
 * Declares the help overlay, whose pages advance by tap from openHelp to closeHelp, with page
 * number and tap lock kept between calls.
 */
#pragma once

#include "exploration/GameScene.h"
#include "platform/Engine.h"

namespace tv {

// The three how-to-play pages, paged by tapping, with a skip button.
class HelpBtnController : public Behaviour {
 public:
  void build(GameScene& g);
  void connect(GameScene& g);

  void openHelp();
  void HelpImagesBtnDown();
  void SkipBtnDown();
  void NextHelp();
  void closeHelp();

  CanvasGroup* HelpCanvas = nullptr;
  GameObject* HelpImages = nullptr;
  GameGoogleMobileAds* gameGoogleMobileAds = nullptr;

  static constexpr const char* Help_Img_Bg1 = "Help_Img_Bg1";
  static constexpr const char* Help_Img_Bg2 = "Help_Img_Bg2";
  static constexpr const char* Help_Img_Bg3 = "Help_Img_Bg3";

 private:
  GameObject* canvas_ = nullptr;
  // Page on show, 0 to 2; openHelp resets it.
  int HelpNum = 0;
  // False during fades and while closed; both tap handlers then do nothing.
  bool onHelp = false;
};

}  // namespace tv
