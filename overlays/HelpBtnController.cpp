/*
 * Shows the three help pages over the game. A tap on the page goes to the next and, on the last,
 * closes the help, as the skip button does at any page. onHelp is the gate: it is false while a
 * page or the whole canvas fades, and taps are dropped until it is true again. The save's Tutorial
 * flag decides which banners are switched, and the first close clears it.
 */
#include "overlays/HelpBtnController.h"

#include "ads/GameGoogleMobileAds.h"
#include "platform/Tween.h"
#include "scenes/SceneKit.h"
#include "state/SaveData.h"

namespace tv {

namespace {
// Also the delay after which taps count again, so that matches the end of the fade.
constexpr float kFadeSeconds = 0.5f;
}

void HelpBtnController::build(GameScene& g) {
  canvas_ = g.HelpCanvas;
  // the page's cream all the way out on a tall screen, and behind a page while it fades in
  GameObject& backdrop = g.HelpCanvas->addChild("HelpBackdrop");
  fitSheet(backdrop);
  backdrop.addImage().color = {1, 0.973f, 0.902f, 1};

  HelpImages = &g.HelpCanvas->addChild("HelpImages");
  HelpImages->size = kGameScreen;
  HelpImages->addImage(Help_Img_Bg1);
  HelpImages->addButton([this] { HelpImagesBtnDown(); });

  GameObject& skip = g.HelpCanvas->addChild("SkipBtn");
  skip.localPosition = {205, 380};
  skip.size = {110, 50};
  skip.addImage("Help_Btn_Skip");
  skip.addButton([this] { SkipBtnDown(); });
  // the caption is in the picture
  GameObject& label = skip.addChild("SkipBtnLabel");
  label.size = {110, 50};
  Text& text = label.addText("");
  text.fontSize = 22;
  text.color = {1, 1, 1, 1};
}

void HelpBtnController::connect(GameScene& g) {
  HelpCanvas = g.HelpCanvas->group();
  gameGoogleMobileAds = g.gameGoogleMobileAds;
}

void HelpBtnController::openHelp() {
  onHelp = false;
  // Input is on from the start of the fade, while onHelp is still false, so an early tap lands
  // here and does nothing.
  HelpCanvas->interactable = true;
  HelpCanvas->blocksRaycasts = true;
  if (!SaveData::Instance().Tutorial) {
    // Outside the tutorial, banner 2 takes the place of 3; closeHelp swaps them back.
    gameGoogleMobileAds->hideBanner(3);
    gameGoogleMobileAds->showBanner(2);
  }
  HelpNum = 0;
  HelpImages->image()->sprite = Help_Img_Bg1;
  HelpCanvas->alpha = 1;
  canvas_->localScale = {1, 1};
  HelpCanvas->alpha = 0;
  fadeGroup(*HelpCanvas, 1, kFadeSeconds).play();
  delay(kFadeSeconds, [this] { onHelp = true; });
}

void HelpBtnController::HelpImagesBtnDown() {
  if (!onHelp) return;
  switch (HelpNum) {
    case 0:
      HelpImages->image()->sprite = Help_Img_Bg2;
      NextHelp();
      break;
    case 1:
      HelpImages->image()->sprite = Help_Img_Bg3;
      NextHelp();
      break;
    case 2: closeHelp(); break;
  }
}

void HelpBtnController::SkipBtnDown() {
  if (onHelp) closeHelp();
}

// The caller has already set the new picture, which fades in from nothing over the backdrop.
void HelpBtnController::NextHelp() {
  onHelp = false;
  HelpNum += 1;
  HelpImages->image()->color.a = 0;
  fadeImage(*HelpImages->image(), 1, kFadeSeconds).play();
  delay(kFadeSeconds, [this] { onHelp = true; });
}

void HelpBtnController::closeHelp() {
  onHelp = false;
  SaveData& s = SaveData::Instance();
  if (s.Tutorial) {
    // Later openings then take the other branch.
    s.Tutorial = false;
    delay(0.4, [this] {
      gameGoogleMobileAds->showBanner(1);
      gameGoogleMobileAds->showBanner(2);
    });
  } else {
    // the menu is still open beneath
    delay(0.4, [this] {
      gameGoogleMobileAds->hideBanner(2);
      gameGoogleMobileAds->showBanner(3);
    });
  }
  HelpCanvas->alpha = 1;
  fadeGroup(*HelpCanvas, 0, kFadeSeconds).play();
  // The canvas keeps its input until it has faded out.
  delay(kFadeSeconds, [this] {
    HelpCanvas->interactable = false;
    HelpCanvas->blocksRaycasts = false;
  });
}

}  // namespace tv
