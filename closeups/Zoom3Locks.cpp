// The two tap-order locks of the third level (its seven dial locks are DialLocks).
#include "closeups/Zoom3BtnController.h"
#include "exploration/GameDirector.h"
#include "platform/Sound.h"
#include "state/SaveData.h"

namespace tv {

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
