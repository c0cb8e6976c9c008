#include "exploration/GameDirector.h"

#include "ads/GameGoogleMobileAds.h"
#include "closeups/Zoom1BtnController.h"
#include "closeups/Zoom2BtnController.h"
#include "closeups/Zoom3BtnController.h"
#include "exploration/BackgroundController.h"
#include "exploration/GameBtnController.h"
#include "inventory/ItemImageController.h"
#include "overlays/MenuBtnController.h"
#include "platform/Device.h"
#include "platform/Sound.h"
#include "scenes/SceneKit.h"
#include "state/SaveData.h"
#include "state/StepItems.h"

namespace tv {

namespace {

constexpr int kFinalStage = 55;

}  // namespace

// Builds nothing: the director works on the canvases and the other controllers.
void GameDirector::build(GameScene& g) {}

void GameDirector::connect(GameScene& g) {
  gameGoogleMobileAds = g.gameGoogleMobileAds;
  zoom1BtnController = g.zoom1BtnController;
  zoom2BtnController = g.zoom2BtnController;
  zoom3BtnController = g.zoom3BtnController;
  itemImageController = g.itemImageController;
  gameBtnController = g.gameBtnController;
  menuBtnController = g.menuBtnController;
  backgroundController = g.backgroundController;
  cameraGame = g.cameraGame;
  CanvasGame = g.CanvasGame;
  CanvasFlame = g.CanvasFlame;
  NorthCanvas = g.NorthCanvas;
  EastCanvas = g.EastCanvas;
  SouthCanvas = g.SouthCanvas;
  WestCanvas = g.WestCanvas;
  Zoom1Canvas = g.Zoom1Canvas;
  Zoom2Canvas = g.Zoom2Canvas;
  Zoom3Canvas = g.Zoom3Canvas;
  GameButtonCanvas = g.GameButtonCanvas;
  MenuCanvas = g.MenuCanvas;
  HintCanvas = g.HintCanvas;
  HelpCanvas = g.HelpCanvas;
  StoryCanvas = g.StoryCanvas;
  CanvasBlackGame = g.CanvasBlackGame;
  CanvasWhiteGame = g.CanvasWhiteGame;
  CanvasLoading2 = g.CanvasLoading2;
  BackgroundCanvas = g.BackgroundCanvas;
  ForegroundCanvas = g.ForegroundCanvas;
}

void GameDirector::OnScreenResized() {
  // a tall screen shows more of the pictures above and below
  fitScreen(*cameraGame, {CanvasGame, CanvasFlame, NorthCanvas, EastCanvas, SouthCanvas, WestCanvas, Zoom1Canvas,
                          Zoom2Canvas, Zoom3Canvas, GameButtonCanvas, MenuCanvas, HintCanvas, HelpCanvas, StoryCanvas,
                          CanvasBlackGame, CanvasWhiteGame, CanvasLoading2, BackgroundCanvas, ForegroundCanvas});
}

void GameDirector::Start() {
  OnScreenResized();
  // the music waits for the loading screen to lift
  delay(4.5, [] { sound().PlayBGM("BGM/BGM_Game", 1, 0, 1, true, false); });
}

void GameDirector::OnApplicationPause(bool paused) {
  if (paused) {
    device().Log("バックグラウンドへ移行");
    gameGoogleMobileAds->hideBanner(1);
    gameGoogleMobileAds->hideBanner(2);
    gameGoogleMobileAds->hideBanner(3);
    SaveData::Instance().Save();
    return;
  }
  device().Log("バックグラウンドから復帰");
  if (!menuBtnController->isnotBg) {
    // the banners stay hidden until the overlay is closed
    backgroundController->openBackground();
    return;
  }
  // an ad or a link of the game took the player away: no pause overlay for that
  menuBtnController->isnotBg = false;
  gameGoogleMobileAds->showBanner(1);
  gameGoogleMobileAds->showBanner(3);
}

void GameDirector::assignItems(int Num) {
  SaveData& s = SaveData::Instance();
  for (const ItemState& a : stepItems(Num).set)
    if (a.item != 0) s.setItem(a.item, a.state);
}

void GameDirector::releaseFlag(int Num) {
  SaveData& s = SaveData::Instance();
  s.setFlag(Num, true);

  // the hint moves on only when the hinted step is done, to the lowest step still open
  if (Num == s.HintNum) {
    s.Hint = false;
    int k = 2;
    while (k <= kStepCount && s.flag(k)) ++k;
    s.HintNum = k <= kStepCount ? k : kFinalStage;
  }

  const int box = stepItems(Num).box;
  const Step step = static_cast<Step>(Num);
  switch (step) {
    case Step::CoconutShotDown:
    case Step::KappaGirlMet:
    case Step::HarpoonGiven:
      // back to the wall
      assignItems(Num);
      itemImageController->changeItemBoxImage(box);
      gameBtnController->changeBg();
      itemImageController->BackButton1Down_Game();
      s.Save();
      break;
    case Step::SharkBoyMet:
      // back to the wall, turned to the jungle
      assignItems(Num);
      itemImageController->changeItemBoxImage(box);
      itemImageController->BackButton1Down_Game();
      gameBtnController->moveBg(0);
      gameBtnController->changeBg();
      zoom1BtnController->changeBgZoom1();
      zoom2BtnController->changeBgZoom2();
      zoom3BtnController->changeBgZoom3();
      s.Save();
      break;
    case Step::MatOnBellMark:
    case Step::AxeInPond:
    case Step::ThreeAxesGot:
    case Step::LogCut:
    case Step::SunkenDoorOpen:
    case Step::PaddleDug:
      // the second level closes
      assignItems(Num);
      itemImageController->changeItemBoxImage(box);
      gameBtnController->changeBg();
      zoom1BtnController->changeBgZoom1();
      zoom2BtnController->closeZoom2();
      s.Save();
      break;
    case Step::ChestOpen:
      // the third level closes
      assignItems(Num);
      gameBtnController->changeBg();
      zoom1BtnController->changeBgZoom1();
      zoom2BtnController->changeBgZoom2();
      zoom3BtnController->closeZoom3();
      s.Save();
      break;
    case Step::HarpoonGot:
    case Step::FishCaught:
    case Step::SquidCaught:
      // the close-ups are left first, then the new item is handed over in its view
      gameBtnController->changeBg();
      if (step == Step::HarpoonGot) zoom2BtnController->closeZoom2();
      itemImageController->BackButton1Down_Game();
      assignItems(Num);
      itemImageController->changeItemBoxImage(box);
      delay(0.5, [this] { itemImageController->onBackButton(); });
      s.Save();
      break;
    default:
      assignItems(Num);
      if (box != kNoBoxCall) itemImageController->changeItemBoxImage(box);
      gameBtnController->changeBg();
      zoom1BtnController->changeBgZoom1();
      zoom2BtnController->changeBgZoom2();
      zoom3BtnController->changeBgZoom3();
      s.Save();
      break;
  }
}

}  // namespace tv
