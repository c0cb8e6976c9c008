#include "exploration/BackgroundController.h"

#include "ads/GameGoogleMobileAds.h"
#include "platform/Sound.h"
#include "scenes/SceneKit.h"
#include "state/SaveData.h"

namespace tv {

void BackgroundController::build(GameScene& g) {
  // a dimmed sheet over the whole screen, tall screens included, that keeps taps off the game
  GameObject& sheet = g.BackgroundCanvas->addChild("BackgroundImage");
  fitSheet(sheet);
  sheet.addImage().color = {0.05f, 0.12f, 0.2f, 0.93f};

  // the panel's title sits above the pause rectangle ad in the middle of the screen, its button below
  GameObject& panel = g.BackgroundCanvas->addChild("BackgroundPanel");
  panel.size = {520, 640};
  panel.addImage("Pause_Bg").raycastTarget = false;

  // the title and the button's caption are in the pictures
  GameObject& title = g.BackgroundCanvas->addChild("BackgroundText");
  title.localPosition = {0, 260};
  title.size = {500, 80};
  Text& t = title.addText("");
  t.fontSize = 44;
  t.color = {1, 1, 1, 1};

  GameObject& close = g.BackgroundCanvas->addChild("CloseBackgroundBtn");
  close.localPosition = {0, -260};
  close.size = {300, 84};
  close.addImage("Pause_Btn_Close");
  close.addButton([this] { CloseBackgroundBtnDown(); });
  GameObject& label = close.addChild("CloseBackgroundBtnText");
  label.size = {300, 84};
  label.addText("").fontSize = 34;
}

void BackgroundController::connect(GameScene& g) {
  BackgroundCanvas = g.BackgroundCanvas->group();
  MenuCanvas = g.MenuCanvas->group();
  HelpCanvas = g.HelpCanvas->group();
  gameGoogleMobileAds = g.gameGoogleMobileAds;
}

void BackgroundController::openBackground() {
  BackgroundCanvas->interactable = true;
  BackgroundCanvas->blocksRaycasts = true;
  BackgroundCanvas->alpha = 1;
  gameGoogleMobileAds->showBanner(4);
}

void BackgroundController::closeBackground() {
  BackgroundCanvas->interactable = false;
  BackgroundCanvas->blocksRaycasts = false;
  gameGoogleMobileAds->hideBanner(4);
  gameGoogleMobileAds->showBanner(1);
  // the menu brings its own rectangle; over the help pages the menu counts as closed
  if (MenuCanvas->interactable && !HelpCanvas->interactable)
    gameGoogleMobileAds->showBanner(3);
  else
    gameGoogleMobileAds->showBanner(2);
  BackgroundCanvas->alpha = 0;
}

void BackgroundController::CloseBackgroundBtnDown() {
  const SaveData& s = SaveData::Instance();
  sound().SetBaseVolumeBGM(s.BGM ? 1 : 0);
  sound().SetBaseVolumeSE(s.SE ? 1 : 0);
  sound().PlaySE("SE/SE_Common_Select");
  closeBackground();
}

}  // namespace tv
