/*
 * Shows the east wall and opens a close-up for each of its four hotspots. The picture follows the
 * saved steps: Start() sets it on entry, and GameBtnController::changeBg() asks for it again after
 * progress. Taps go through the pointer taken in connect(), so that has to run before the first
 * tap.
 */
#include "exploration/EastBtnController.h"

#include "closeups/Zoom1BtnController.h"
#include "exploration/WallView.h"
#include "state/SaveData.h"

namespace tv {

void EastBtnController::build(GameScene& g) {
  EastImage = &buildWallPicture(*g.EastCanvas, "EastImage");
  // Parked one screen width to the right, because the game starts facing north; turnTo() slides it
  // in.
  EastImage->localPosition = {kGameScreen.x, 0};
  EastBtn1 = &buildWallHotspot(*EastImage, "EastBtn1", -60, -200, 200, 130, [this] { EastBtn1Down(); });
  EastBtn2 = &buildWallHotspot(*EastImage, "EastBtn2", -100, 70, 230, 210, [this] { EastBtn2Down(); });
  EastBtn3 = &buildWallHotspot(*EastImage, "EastBtn3", 130, -150, 190, 200, [this] { EastBtn3Down(); });
  EastBtn4 = &buildWallHotspot(*EastImage, "EastBtn4", 150, 270, 220, 180, [this] { EastBtn4Down(); });
}

void EastBtnController::connect(GameScene& g) { zoom1BtnController = g.zoom1BtnController; }

void EastBtnController::Start() {
  changeBgEast();
  tintWallHotspots({EastBtn1, EastBtn2, EastBtn3, EastBtn4});
}

// The furthest step is tested first and wins: with BellRung and HarpoonGot both done the result is
// East_00_Bg4, not East_00_Bg3. A new step has to go above those it follows.
void EastBtnController::changeBgEast() {
  const SaveData& s = SaveData::Instance();
  const char* bg = East_00_Bg1;
  if (s.done(Step::PaddleDug))
    bg = East_00_Bg7;
  else if (s.done(Step::TorchFound))
    bg = East_00_Bg6;
  else if (s.done(Step::MealEaten))
    bg = East_00_Bg5;
  else if (s.done(Step::HarpoonGot))
    bg = East_00_Bg4;
  else if (s.done(Step::WoodenBoxOpen))
    bg = East_00_Bg8;  // the stone stays aside from the wooden box once the box is opened
  else if (s.done(Step::BellRung))
    bg = East_00_Bg3;
  else if (s.done(Step::KappaGirlMet))
    bg = East_00_Bg2;
  EastImage->image()->sprite = bg;
  // the big leaf lies there from the kappa girl's visit until the bell is rung
  EastBtn1->SetActive(s.done(Step::KappaGirlMet) && !s.done(Step::BellRung));
}

void EastBtnController::EastBtn1Down() { zoom1BtnController->openZoom1(Zoom1View::BigLeaf); }
void EastBtnController::EastBtn2Down() { zoom1BtnController->openZoom1(Zoom1View::Ship); }
void EastBtnController::EastBtn3Down() { zoom1BtnController->openZoom1(Zoom1View::CliffFoot); }
void EastBtnController::EastBtn4Down() { zoom1BtnController->openZoom1(Zoom1View::CliffTop); }

}  // namespace tv
