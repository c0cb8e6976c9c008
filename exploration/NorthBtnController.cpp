/*
 * Shows the north wall and opens the reef, beach or small island close-up when its hotspot is
 * tapped. The picture is worked out afresh from the saved steps on entry and after progress, so no
 * state of its own can drift from the save.
 */
#include "exploration/NorthBtnController.h"

#include "closeups/Zoom1BtnController.h"
#include "exploration/WallView.h"
#include "state/SaveData.h"

namespace tv {

void NorthBtnController::build(GameScene& g) {
  // Unlike the east and south pictures it is not moved aside, because Compass starts at North.
  NorthImage = &buildWallPicture(*g.NorthCanvas, "NorthImage");
  NorthBtn1 = &buildWallHotspot(*NorthImage, "NorthBtn1", -140, 110, 150, 150, [this] { NorthBtn1Down(); });
  NorthBtn2 = &buildWallHotspot(*NorthImage, "NorthBtn2", 0, -120, 280, 220, [this] { NorthBtn2Down(); });
  NorthBtn3 = &buildWallHotspot(*NorthImage, "NorthBtn3", 140, 100, 160, 200, [this] { NorthBtn3Down(); });
}

void NorthBtnController::connect(GameScene& g) { zoom1BtnController = g.zoom1BtnController; }

void NorthBtnController::Start() {
  changeBgNorth();
  tintWallHotspots({NorthBtn1, NorthBtn2, NorthBtn3});
}

// Later steps come first, and each pair with OysterKnifeFound stands before its single step. With
// HarpoonGiven done, the knife decides between North_00_Bg8 and North_00_Bg7; were the single test
// first, North_00_Bg8 would never show.
void NorthBtnController::changeBgNorth() {
  const SaveData& s = SaveData::Instance();
  const char* bg = North_00_Bg1;
  if (s.done(Step::RaftAfloat))
    bg = North_00_Bg10;
  else if (s.done(Step::SquidGiven))
    bg = North_00_Bg9;
  else if (s.done(Step::OysterKnifeFound) && s.done(Step::HarpoonGiven))
    bg = North_00_Bg8;
  else if (s.done(Step::HarpoonGiven))
    bg = North_00_Bg7;
  else if (s.done(Step::OysterKnifeFound) && s.done(Step::BellRung))
    bg = North_00_Bg6;
  else if (s.done(Step::BellRung))
    bg = North_00_Bg5;
  else if (s.done(Step::OysterKnifeFound) && s.done(Step::SharkBoyMet))
    bg = North_00_Bg4;
  else if (s.done(Step::SharkBoyMet))
    bg = North_00_Bg3;
  else if (s.done(Step::OysterKnifeFound))
    bg = North_00_Bg2;
  NorthImage->image()->sprite = bg;
}

void NorthBtnController::NorthBtn1Down() { zoom1BtnController->openZoom1(Zoom1View::Reef); }
void NorthBtnController::NorthBtn2Down() { zoom1BtnController->openZoom1(Zoom1View::Beach); }
void NorthBtnController::NorthBtn3Down() { zoom1BtnController->openZoom1(Zoom1View::SmallIsland); }

}  // namespace tv
