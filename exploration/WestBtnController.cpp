/*
 * Sets up the west wall and turns taps on its three hotspots into close-ups. build() must run
 * before Start(), which uses the picture and hotspots it made, and connect() before the first tap,
 * since the handlers use the zoom controller unchecked.
 */
#include "exploration/WestBtnController.h"

#include "closeups/Zoom1BtnController.h"
#include "exploration/WallView.h"
#include "state/SaveData.h"

namespace tv {

void WestBtnController::build(GameScene& g) {
  WestImage = &buildWallPicture(*g.WestCanvas, "WestImage");
  WestImage->localPosition = {-kGameScreen.x, 0};
  WestBtn1 = &buildWallHotspot(*WestImage, "WestBtn1", -160, 110, 120, 220, [this] { WestBtn1Down(); });
  WestBtn2 = &buildWallHotspot(*WestImage, "WestBtn2", -40, -60, 140, 200, [this] { WestBtn2Down(); });
  WestBtn3 = &buildWallHotspot(*WestImage, "WestBtn3", 115, 30, 190, 360, [this] { WestBtn3Down(); });
}

void WestBtnController::connect(GameScene& g) { zoom1BtnController = g.zoom1BtnController; }

void WestBtnController::Start() {
  changeBgWest();
  tintWallHotspots({WestBtn1, WestBtn2, WestBtn3});
}

void WestBtnController::changeBgWest() {
  // The picture is chosen from the save at the moment of the call, so a later change of the step
  // shows only after another call.
  WestImage->image()->sprite = SaveData::Instance().done(Step::SunkenDoorOpen) ? West_00_Bg2 : West_00_Bg1;
}

void WestBtnController::WestBtn1Down() { zoom1BtnController->openZoom1(Zoom1View::Cave); }
void WestBtnController::WestBtn2Down() { zoom1BtnController->openZoom1(Zoom1View::LionStatue); }
void WestBtnController::WestBtn3Down() { zoom1BtnController->openZoom1(Zoom1View::Driftwood); }

}  // namespace tv
