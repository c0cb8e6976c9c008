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

namespace tv {

namespace {

constexpr int kSteps = 54;
constexpr int kFinalStage = 55;
constexpr int kNoBoxCall = -1;

struct ItemState {
  int item = 0;  // 0 ends the row's list
  int state = 0;
};

// What each step does to the items, and which item the box announces (0: rebuild only).
struct StepItems {
  int box = kNoBoxCall;
  ItemState set[3] = {};
};

const StepItems kStepItems[kSteps + 1] = {
    {},                                  // no step 0
    {1, {{1, 1}}},                       // 1 oyster knife from the sand
    {0, {{1, 2}}},                       // 2 oyster knife on the reef shells
    {},                                  // 3 top blue drawer opens
    {2, {{2, 1}}},                       // 4 slingshot
    {},                                  // 5 bottle opens
    {3, {{3, 1}}},                       // 6 marble
    {22, {{2, 2}, {3, 2}, {22, 1}}},     // 7 slingshot with marble
    {0, {{22, 2}}},                      // 8 coconut shot down
    {4, {{4, 1}}},                       // 9 coconut
    {},                                  // 10 rusted box opens
    {5, {{5, 1}}},                       // 11 knife
    {23, {{4, 2}, {23, 1}}},             // 12 opened coconut
    {6, {{6, 1}}},                       // 13 straw mat
    {0},                                 // 14 the shark boy
    {0, {{6, 2}}},                       // 15 straw mat on the bell mark
    {0},                                 // 16 the kappa girl
    {},                                  // 17 bottom blue drawer opens
    {7, {{7, 1}}},                       // 18 bell
    {0, {{7, 2}}},                       // 19 bell on the mat
    {0},                                 // 20 the bell rings
    {},                                  // 21 wooden box opens
    {8, {{8, 1}}},                       // 22 skillet
    {9, {{8, 2}, {9, 1}}},               // 23 skillet for the harpoon
    {0, {{9, 2}}},                       // 24 harpoon to the kappa girl
    {10, {{10, 1}}},                     // 25 fish
    {},                                  // 26 bronze statue circles
    {11, {{11, 1}}},                     // 27 thin stick
    {24, {{10, 2}, {11, 2}, {24, 1}}},   // 28 skewered fish
    {25, {{24, 2}, {25, 1}}},            // 29 grilled fish
    {0, {{23, 2}, {25, 2}}},             // 30 the meal
    {12, {{12, 1}}},                     // 31 torch
    {0, {{12, 2}}},                      // 32 torch in the cave
    {13, {{13, 1}}},                     // 33 squid
    {0, {{13, 2}}},                      // 34 squid to the shark boy
    {},                                  // 35 middle purple drawer opens
    {14, {{14, 1}}},                     // 36 binoculars
    {0, {{14, 2}}},                      // 37 binoculars on the small island
    {},                                  // 38 bottom purple drawer opens
    {15, {{15, 1}}},                     // 39 axe
    {},                                  // 40 the jungle fork
    {0, {{15, 2}}},                      // 41 axe into the pond
    {16, {{16, 1}}},                     // 42 three axes
    {17, {{16, 2}, {17, 1}}},            // 43 log
    {},                                  // 44 middle blue drawer opens
    {18, {{18, 1}}},                     // 45 key
    {0, {{18, 2}}},                      // 46 key in the sunken door
    {},                                  // 47 top purple drawer opens
    {19, {{19, 1}}},                     // 48 string
    {26, {{17, 2}, {19, 2}, {26, 1}}},   // 49 raft
    {0, {{26, 2}}},                      // 50 raft on the sea
    {0, {{5, 2}}},                       // 51 knife on the vines
    {},                                  // 52 treasure chest opens
    {20, {{20, 1}}},                     // 53 shovel
    {21, {{20, 2}, {21, 1}}},            // 54 paddle
};

const StepItems& stepItems(int Num) {
  static const StepItems none;
  return Num >= 1 && Num <= kSteps ? kStepItems[Num] : none;
}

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

void GameDirector::Start() {
  if (isTallScreen()) {
    // a tall screen shows more of the pictures above and below
    cameraGame->orthographicSize = tallCameraSize();
    for (GameObject* c : {CanvasGame, CanvasFlame, NorthCanvas, EastCanvas, SouthCanvas, WestCanvas, Zoom1Canvas,
                          Zoom2Canvas, Zoom3Canvas, GameButtonCanvas, MenuCanvas, HintCanvas, HelpCanvas, StoryCanvas,
                          CanvasBlackGame, CanvasWhiteGame, CanvasLoading2, BackgroundCanvas, ForegroundCanvas})
      c->canvas()->referenceResolution = tallReferenceResolution();
  }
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
    while (k <= kSteps && s.flag(k)) ++k;
    s.HintNum = k <= kSteps ? k : kFinalStage;
  }

  const int box = stepItems(Num).box;
  switch (Num) {
    case 8:
    case 16:
    case 24:
      // back to the wall
      assignItems(Num);
      itemImageController->changeItemBoxImage(box);
      gameBtnController->changeBg();
      itemImageController->BackButton1Down_Game();
      s.Save();
      break;
    case 14:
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
    case 15:
    case 41:
    case 42:
    case 43:
    case 46:
    case 54:
      // the second level closes
      assignItems(Num);
      itemImageController->changeItemBoxImage(box);
      gameBtnController->changeBg();
      zoom1BtnController->changeBgZoom1();
      zoom2BtnController->closeZoom2();
      s.Save();
      break;
    case 52:
      // the third level closes
      assignItems(Num);
      gameBtnController->changeBg();
      zoom1BtnController->changeBgZoom1();
      zoom2BtnController->changeBgZoom2();
      zoom3BtnController->closeZoom3();
      s.Save();
      break;
    case 23:
    case 25:
    case 33:
      // the close-ups are left first, then the new item is handed over in its view
      gameBtnController->changeBg();
      if (Num == 23) zoom2BtnController->closeZoom2();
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
