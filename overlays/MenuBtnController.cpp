#include "overlays/MenuBtnController.h"

#include "ads/GameGoogleMobileAds.h"
#include "exploration/GameBtnController.h"
#include "overlays/HelpBtnController.h"
#include "overlays/HintBtnController.h"
#include "overlays/SaveCodeController.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "platform/Sound.h"
#include "scenes/SceneKit.h"
#include "state/SaveData.h"
#include "state/SaveNotice.h"

namespace tv {

namespace {
constexpr double kAdNoticeSeconds = 1.5;
// the menu's button pictures, a little smaller so two fit side by side inside the window's rim
constexpr Vec2 kButton{220, 77};
}  // namespace

void MenuBtnController::build(GameScene& g) {
  GameObject& canvas = *g.MenuCanvas;
  addPanel(canvas, "MenuBg", kDimColor);
  // drawn a little shorter than the picture, so the menu rectangle ad below never covers its frame
  addWindow(canvas, "MenuWindow", {0, 86}, {520, 688}, "Menu_Bg");
  addSpriteButton(canvas, "HintBtn", {-130, 280}, kButton, "Menu_Btn_Hint", [this] { HintBtnDown(); });
  addSpriteButton(canvas, "AnswerBtn", {130, 280}, kButton, "Menu_Btn_Answer", [this] { AnswerBtnDown(); });
  addSpriteButton(canvas, "HelpBtn", {-130, 170}, kButton, "Menu_Btn_Help", [this] { HelpBtnDown(); });
  addSpriteButton(canvas, "TitleBtn", {130, 170}, kButton, "Menu_Btn_Title", [this] { TitleBtnDown(); });
  BGMBtn = &addSpriteButton(canvas, "BGMBtn", {-130, 60}, kButton, Menu_Btn_BGM1, [this] { BGMBtnDown(); });
  SEBtn = &addSpriteButton(canvas, "SEBtn", {130, 60}, kButton, Menu_Btn_SE1, [this] { SEBtnDown(); });
  addSpriteButton(canvas, "TwitterBtn", {-130, -50}, kButton, "Menu_Btn_Twitter", [this] { TwitterBtnDown(); });
  addSpriteButton(canvas, "LINEBtn", {130, -50}, kButton, "Menu_Btn_LINE", [this] { LINEBtnDown(); });
  addSpriteButton(canvas, "CloseBtn", {0, -160}, kButton, "Menu_Btn_Close", [this] { CloseBtnDown(); });
  // beside the heading, where it moves none of the buttons above
  addSpriteButton(canvas, "CodeBtn", {158, 362}, {140, 56}, "Menu_Btn_Code", [this] { CodeBtnDown(); });

  ADImage1 = &addPanel(canvas, "ADImage1", kDimColor);
  ADImage2 = &addWindow(canvas, "ADImage2", {0, 0}, {420, 120}, "AD_Notice");
  ADImage1->SetActive(false);
  ADImage2->SetActive(false);
}

void MenuBtnController::connect(GameScene& g) {
  gameGoogleMobileAds = g.gameGoogleMobileAds;
  gameBtnController = g.gameBtnController;
  hintBtnController = g.hintBtnController;
  helpBtnController = g.helpBtnController;
  saveCodeController = g.saveCodeController;
  MenuCanvas = g.MenuCanvas->group();
}

void MenuBtnController::openMenu() {
  setTakesInput(*MenuCanvas, true);
  ADImage1->SetActive(false);
  ADImage2->SetActive(false);
  gameGoogleMobileAds->hideBanner(2);
  gameGoogleMobileAds->showBanner(3);

  SaveData& s = SaveData::Instance();
  if (s.Admob_I < 2) {
    if (s.Admob_I == 0)
      s.Admob_I = 1;
    else if (s.Admob_I == 1)
      s.Admob_I = 2;
  } else {
    // every third opening: a short notice with taps blocked, then the interstitial
    gameGoogleMobileAds->hideBanner(1);
    gameGoogleMobileAds->hideBanner(3);
    gameBtnController->onForegroundCanvas();
    ADImage1->SetActive(true);
    ADImage2->SetActive(true);
    delay(kAdNoticeSeconds, [this] {
      gameGoogleMobileAds->showBanner(1);
      gameGoogleMobileAds->showBanner(3);
      ADImage1->SetActive(false);
      ADImage2->SetActive(false);
      gameBtnController->offForegroundCanvas();
      gameGoogleMobileAds->showIS();
    });
    s.Admob_I = 0;
  }

  BGMBtn->image()->sprite = s.BGM ? Menu_Btn_BGM1 : Menu_Btn_BGM2;
  SEBtn->image()->sprite = s.SE ? Menu_Btn_SE1 : Menu_Btn_SE2;
  MenuCanvas->alpha = 1;
  // while saves fail the menu says so again: what is played lasts only while the game is open
  if (s.savesFailing()) showSaveNotice();
}

void MenuBtnController::closeMenu() {
  // A link button may have set this; it must not outlast the menu.
  isnotBg = false;
  setTakesInput(*MenuCanvas, false);
  gameGoogleMobileAds->hideBanner(3);
  gameGoogleMobileAds->showBanner(2);
  MenuCanvas->alpha = 0;
}

void MenuBtnController::CloseBtnDown() {
  sound().PlaySE("SE/SE_Common_Select");
  closeMenu();
}

// The record is not saved here: what was not saved by a step is left behind.
void MenuBtnController::TitleBtnDown() {
  sound().PlaySE("SE/SE_Common_Select");
  sound().StopBGM();
  // A living ad is drawn again into the next scene, so the ads are destroyed before the title
  // loads.
  gameGoogleMobileAds->destroyAds();
  engine().loadScene("02_TitleScene");
}

void MenuBtnController::HelpBtnDown() {
  sound().PlaySE("SE/SE_Common_Select");
  helpBtnController->openHelp();
}

void MenuBtnController::CodeBtnDown() {
  sound().PlaySE("SE/SE_Common_Select");
  saveCodeController->openSaveCode();
}

void MenuBtnController::HintBtnDown() {
  sound().PlaySE("SE/SE_Common_Select");
  // One overlay serves both buttons: 0 asks for the hint, 1 for the answer.
  hintBtnController->openHint(0);
}

void MenuBtnController::AnswerBtnDown() {
  sound().PlaySE("SE/SE_Common_Select");
  hintBtnController->openHint(1);
}

// The select sound follows the change, so it plays at the volume just chosen.
void MenuBtnController::BGMBtnDown() {
  SaveData& s = SaveData::Instance();
  if (s.BGM) {
    s.BGM = false;
    BGMBtn->image()->sprite = Menu_Btn_BGM2;
    sound().SetBaseVolumeBGM(0);
    sound().StopBGM();
  } else {
    s.BGM = true;
    BGMBtn->image()->sprite = Menu_Btn_BGM1;
    sound().SetBaseVolumeBGM(1);
    // Switching off stopped the track, so raising the volume alone would leave silence; the track
    // is started again.
    sound().PlayBGM("BGM/BGM_Game", 1, 0, 1, true, false);
  }
  sound().PlaySE("SE/SE_Common_Select");
}

void MenuBtnController::SEBtnDown() {
  SaveData& s = SaveData::Instance();
  s.SE = !s.SE;
  SEBtn->image()->sprite = s.SE ? Menu_Btn_SE1 : Menu_Btn_SE2;
  sound().SetBaseVolumeSE(s.SE ? 1 : 0);
  sound().PlaySE("SE/SE_Common_Select");
}

// Leaving for a link is the game's doing: no pause overlay on the way back.
void MenuBtnController::TwitterBtnDown() {
  isnotBg = true;
  device().OpenURL(engine().settings().get("link_twitter_account"));
}

void MenuBtnController::LINEBtnDown() {
  isnotBg = true;
  device().OpenURL(engine().settings().get("link_line_add_friend"));
}

}  // namespace tv
