/*
 * Shows the south wall with its three close-up hotspots, and runs the parts of the meal that play
 * on it. The arrow handlers in GameBtnController call SouthEat1() when the meal is due, and
 * SouthEat2() ends it by releasing MealEaten. The timed parts keep the foreground canvas enabled
 * while they run, so each must switch it off again.
 */
#include "exploration/SouthBtnController.h"

#include "closeups/Zoom1BtnController.h"
#include "exploration/GameBtnController.h"
#include "exploration/GameDirector.h"
#include "exploration/WallView.h"
#include "inventory/ItemImageController.h"
#include "overlays/StoryController.h"
#include "platform/Sound.h"
#include "platform/Tween.h"
#include "state/SaveData.h"

namespace tv {

void SouthBtnController::build(GameScene& g) {
  SouthImage = &buildWallPicture(*g.SouthCanvas, "SouthImage");
  // Waits one screen width to the right until a turn or moveBg() brings it in.
  SouthImage->localPosition = {kGameScreen.x, 0};
  SouthBtn1 = &buildWallHotspot(*SouthImage, "SouthBtn1", -145, 120, 140, 440, [this] { SouthBtn1Down(); });
  SouthBtn2 = &buildWallHotspot(*SouthImage, "SouthBtn2", 0, 40, 150, 260, [this] { SouthBtn2Down(); });
  SouthBtn3 = &buildWallHotspot(*SouthImage, "SouthBtn3", 145, -110, 140, 200, [this] { SouthBtn3Down(); });
}

void SouthBtnController::connect(GameScene& g) {
  gameBtnController = g.gameBtnController;
  zoom1BtnController = g.zoom1BtnController;
  itemImageController = g.itemImageController;
  gameDirector = g.gameDirector;
  storyController = g.storyController;
  CanvasWhiteGame = g.CanvasWhiteGame->group();
}

void SouthBtnController::Start() {
  changeBgSouth();
  tintWallHotspots({SouthBtn1, SouthBtn2, SouthBtn3});
}

void SouthBtnController::changeBgSouth() {
  const SaveData& s = SaveData::Instance();
  // shot down from the palm tree and not picked up yet
  bool coconut = s.done(Step::CoconutShotDown) && !s.done(Step::CoconutFound);
  const char* bg = South_00_Bg1;
  // Each stage is tested with the coconut first, then without. After HarpoonGot a coconut on the
  // ground gives South_00_Bg12, and picking it up changes that to South_00_Bg11.
  if (s.done(Step::HarpoonGot) && coconut)
    bg = South_00_Bg12;
  else if (s.done(Step::HarpoonGot))
    bg = South_00_Bg11;
  else if (s.done(Step::BellRung) && coconut)
    bg = South_00_Bg10;
  else if (s.done(Step::BellRung))
    bg = South_00_Bg9;
  else if (s.done(Step::BellOnMat) && coconut)
    bg = South_00_Bg8;
  else if (s.done(Step::BellOnMat))
    bg = South_00_Bg7;
  else if (s.done(Step::MatOnBellMark) && coconut)
    bg = South_00_Bg6;
  else if (s.done(Step::MatOnBellMark))
    bg = South_00_Bg5;
  else if (s.done(Step::SharkBoyMet) && coconut)
    bg = South_00_Bg4;
  else if (s.done(Step::SharkBoyMet))
    bg = South_00_Bg3;
  else if (coconut)
    bg = South_00_Bg2;
  SouthImage->image()->sprite = bg;
}

void SouthBtnController::SouthBtn1Down() { zoom1BtnController->openZoom1(Zoom1View::PalmTree); }
void SouthBtnController::SouthBtn2Down() { zoom1BtnController->openZoom1(Zoom1View::Jungle); }
void SouthBtnController::SouthBtn3Down() { zoom1BtnController->openZoom1(Zoom1View::StrawMatPlace); }

void SouthBtnController::SouthEat1() {
  itemImageController->ItemBoxHide();
  storyController->openStory(2);
}

// The white takes 2 s to fill the screen and holds for 1 s; at 3 s it clears within 0.18 s as the
// story opens.
void SouthBtnController::SouthEat0() {
  gameBtnController->onForegroundCanvas();
  fadeGroup(*CanvasWhiteGame, 1, 2).play();
  delay(3, [this] {
    fadeGroup(*CanvasWhiteGame, 0, 0.18f).play();
    gameBtnController->offForegroundCanvas();
    storyController->openStory(1);
  });
}

void SouthBtnController::SouthEat2() {
  sound().PlaySE("SE/SE_Game_Run");
  gameBtnController->onForegroundCanvas();
  // Set directly, as no saved step stands for this picture. It lasts until releaseFlag() redraws
  // the walls from the flags.
  SouthImage->image()->sprite = South_00_Bg13;
  delay(2.4, [this] {
    // Sets the flag and saves only now, so leaving the game during the 2.4 s keeps the meal due.
    gameDirector->releaseFlag(Step::MealEaten);
    gameBtnController->offForegroundCanvas();
  });
}

}  // namespace tv
