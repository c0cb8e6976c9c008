// The locks of the third level: seven dial locks and two tap-order locks.
#include "closeups/Zoom3BtnController.h"
#include "exploration/GameDirector.h"
#include "platform/Sound.h"
#include "state/SaveData.h"

namespace tv {

void Zoom3BtnController::DraBxBtn1Down() {
  if (DraBxLock.tap(1)) releaseDraBx();
}
void Zoom3BtnController::DraBxBtn2Down() {
  if (DraBxLock.tap(2)) releaseDraBx();
}
void Zoom3BtnController::DraBxBtn3Down() {
  if (DraBxLock.tap(3)) releaseDraBx();
}
void Zoom3BtnController::DraBxBtn4Down() {
  if (DraBxLock.tap(4)) releaseDraBx();
}
void Zoom3BtnController::DraBxBtn5Down() {
  if (DraBxLock.tap(5)) releaseDraBx();
}
void Zoom3BtnController::releaseDraBx() { DraBxLock.recheckLater(*gameDirector); }

void Zoom3BtnController::DraBzBtn1Down() {
  if (DraBzLock.tap(1)) releaseDraBz();
}
void Zoom3BtnController::DraBzBtn2Down() {
  if (DraBzLock.tap(2)) releaseDraBz();
}
void Zoom3BtnController::DraBzBtn3Down() {
  if (DraBzLock.tap(3)) releaseDraBz();
}
void Zoom3BtnController::DraBzBtn4Down() {
  if (DraBzLock.tap(4)) releaseDraBz();
}
void Zoom3BtnController::DraBzBtn5Down() {
  if (DraBzLock.tap(5)) releaseDraBz();
}
void Zoom3BtnController::DraBzBtn6Down() {
  if (DraBzLock.tap(6)) releaseDraBz();
}
void Zoom3BtnController::releaseDraBz() { DraBzLock.recheckLater(*gameDirector); }

void Zoom3BtnController::StoneZBtn1Down() {
  if (StoneZLock.tap(1)) releaseStoneZ();
}
void Zoom3BtnController::StoneZBtn2Down() {
  if (StoneZLock.tap(2)) releaseStoneZ();
}
void Zoom3BtnController::StoneZBtn3Down() {
  if (StoneZLock.tap(3)) releaseStoneZ();
}
void Zoom3BtnController::StoneZBtn4Down() {
  if (StoneZLock.tap(4)) releaseStoneZ();
}
void Zoom3BtnController::StoneZBtn5Down() {
  if (StoneZLock.tap(5)) releaseStoneZ();
}
void Zoom3BtnController::releaseStoneZ() { StoneZLock.recheckLater(*gameDirector); }

void Zoom3BtnController::DraByBtn1Down() {
  if (DraByLock.tap(1)) releaseDraBy();
}
void Zoom3BtnController::DraByBtn2Down() {
  if (DraByLock.tap(2)) releaseDraBy();
}
void Zoom3BtnController::DraByBtn3Down() {
  if (DraByLock.tap(3)) releaseDraBy();
}
void Zoom3BtnController::DraByBtn4Down() {
  if (DraByLock.tap(4)) releaseDraBy();
}
void Zoom3BtnController::releaseDraBy() { DraByLock.recheckLater(*gameDirector); }

void Zoom3BtnController::DraPxBtn1Down() {
  if (DraPxLock.tap(1)) releaseDraPx();
}
void Zoom3BtnController::DraPxBtn2Down() {
  if (DraPxLock.tap(2)) releaseDraPx();
}
void Zoom3BtnController::DraPxBtn3Down() {
  if (DraPxLock.tap(3)) releaseDraPx();
}
void Zoom3BtnController::DraPxBtn4Down() {
  if (DraPxLock.tap(4)) releaseDraPx();
}
void Zoom3BtnController::releaseDraPx() { DraPxLock.recheckLater(*gameDirector); }

void Zoom3BtnController::DraPyBtn1Down() {
  if (DraPyLock.tap(1)) releaseDraPy();
}
void Zoom3BtnController::DraPyBtn2Down() {
  if (DraPyLock.tap(2)) releaseDraPy();
}
void Zoom3BtnController::DraPyBtn3Down() {
  if (DraPyLock.tap(3)) releaseDraPy();
}
void Zoom3BtnController::DraPyBtn4Down() {
  if (DraPyLock.tap(4)) releaseDraPy();
}
void Zoom3BtnController::DraPyBtn5Down() {
  if (DraPyLock.tap(5)) releaseDraPy();
}
void Zoom3BtnController::releaseDraPy() { DraPyLock.recheckLater(*gameDirector); }

void Zoom3BtnController::ChestZBtn1Down() {
  if (ChestZLock.tap(1)) releaseChestZ();
}
void Zoom3BtnController::ChestZBtn2Down() {
  if (ChestZLock.tap(2)) releaseChestZ();
}
void Zoom3BtnController::ChestZBtn3Down() {
  if (ChestZLock.tap(3)) releaseChestZ();
}
void Zoom3BtnController::releaseChestZ() { ChestZLock.recheckLater(*gameDirector); }

// Rusted box: purple, light blue, brown, yellow. MBoxZ1 counts how much of the order is in
// (1 = nothing); a state it does not expect counts as a wrong step.

void Zoom3BtnController::MBoxZBtn1Down() {
  showPress(MBoxZBtn1);
  sound().PlaySE("SE/SE_Game_Select");
  SaveData& d = SaveData::Instance();
  if (d.MBoxZ1 == 4) {
    sound().PlaySE("SE/SE_Game_Correct");
    gameDirector->releaseFlag(Step::RustedBoxOpen);
  } else {
    d.MBoxZ1 = 1;
  }
}

void Zoom3BtnController::MBoxZBtn2Down() {
  showPress(MBoxZBtn2);
  sound().PlaySE("SE/SE_Game_Select");
  SaveData& d = SaveData::Instance();
  d.MBoxZ1 = d.MBoxZ1 == 2 ? 3 : 1;
}

// Purple always starts the order afresh, so extra purple taps do no harm.
void Zoom3BtnController::MBoxZBtn3Down() {
  showPress(MBoxZBtn3);
  sound().PlaySE("SE/SE_Game_Select");
  SaveData::Instance().MBoxZ1 = 2;
}

void Zoom3BtnController::MBoxZBtn4Down() {
  showPress(MBoxZBtn4);
  sound().PlaySE("SE/SE_Game_Select");
  SaveData& d = SaveData::Instance();
  d.MBoxZ1 = d.MBoxZ1 == 3 ? 4 : 1;
}

// Bottom purple drawer: field and tree, field and tree, sea, ranch, ranch, field and tree (where
// the TV meal's ingredients come from). DraPz1 counts the steps entered (1 = nothing); the
// last one also needs the small island seen through the binoculars.

void Zoom3BtnController::DraPzBtn1Down() {
  showPress(DraPzBtn1);
  sound().PlaySE("SE/SE_Game_Select");
  SaveData& d = SaveData::Instance();
  if (d.DraPz1 == 4)
    d.DraPz1 = 5;
  else if (d.DraPz1 == 5)
    d.DraPz1 = 6;
  else
    d.DraPz1 = 1;
}

void Zoom3BtnController::DraPzBtn2Down() {
  showPress(DraPzBtn2);
  sound().PlaySE("SE/SE_Game_Select");
  SaveData& d = SaveData::Instance();
  d.DraPz1 = d.DraPz1 == 3 ? 4 : 1;
}

// Field and tree never loses ground: after two of them a third keeps the place.
void Zoom3BtnController::DraPzBtn3Down() {
  showPress(DraPzBtn3);
  sound().PlaySE("SE/SE_Game_Select");
  SaveData& d = SaveData::Instance();
  if (d.DraPz1 == 1) {
    d.DraPz1 = 2;
  } else if (d.DraPz1 == 2 || d.DraPz1 == 3) {
    d.DraPz1 = 3;
  } else if (d.DraPz1 == 6 && d.done(Step::SmallIslandSeen)) {
    sound().PlaySE("SE/SE_Game_Correct");
    gameDirector->releaseFlag(Step::BottomPurpleDrawerOpen);
  } else {
    d.DraPz1 = 2;
  }
}

}  // namespace tv
