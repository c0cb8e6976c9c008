// Zoom1BtnController: the fishing game at the beach and the arrow fork in the jungle.

#include "closeups/Zoom1BtnController.h"

#include "exploration/GameBtnController.h"
#include "exploration/GameDirector.h"
#include "inventory/ItemImageController.h"
#include "platform/Device.h"
#include "platform/Language.h"
#include "platform/Sound.h"
#include "platform/Tween.h"
#include "state/SaveData.h"

namespace tv {

namespace {
// how long the line after a miss is read before the flash
constexpr double kMissLine = 1.0;
}  // namespace

// ---- fishing ---------------------------------------------------------------------

void Zoom1BtnController::startFishing(bool squid) {
  _BeachOnNumF = 1;
  sound().PlaySE("SE/SE_Game_Fishing1");
  gameBtnController->onForegroundCanvas();
  fadeGroup(*CanvasWhiteGame, 1, 1).play();
  delay(1.6, [this, squid] {
    zoom.bubble->SetActive(false);
    zoom.hotspots[0]->SetActive(false);
    zoom.hotspots[2]->SetActive(false);
    setPicture("North_01_Beach_O0");
    fadeGroup(*CanvasWhiteGame, 0, 0.18f).play();
    _BeachOn = true;
    _BeachOnNum = 0;
    BeachBtn1->SetActive(true);
    BeachBtn1->setPosition({squid ? 500.0f : -500.0f, 60});
    BeachBtn2->SetActive(true);
    BeachCaption->text()->text =
        squid ? tr("泳ぐイカを タップして つかまえよう！") : tr("泳ぐ魚を タップして つかまえよう！");
    BeachCaption->SetActive(true);
    // a loop left running by a refresh during an earlier attempt gives way to this one
    engine().cancel(beachTick_);
    if (squid)
      BeachOn2S();
    else
      BeachOn2F();
    gameBtnController->offForegroundCanvas();
  });
}

float Zoom1BtnController::laneY() {
  switch (device().RandomInt(1, 5)) {
    case 1: return -20;
    case 2: return 20;
    case 3: return 60;
    case 4: return 100;
    default: return 140;
  }
}

// One crossing on a fresh lane. A newer crossing takes the target over from one still under way.
void Zoom1BtnController::swim(const char* sprite, float fromX, float toX, float seconds) {
  BeachBtn1->image()->sprite = sprite;
  float y = laneY();
  killTweens(BeachBtn1);
  BeachBtn1->setPosition({fromX, y});
  moveTo(*BeachBtn1, {toX, y}, seconds).play();
}

void Zoom1BtnController::BeachOn2F() {
  if (_BeachOnNum == 0) swim("North_01_Beach_O1", -500, 500, 5);
  beachTick_ = delay(0.2, [this] { fishTick(); });
}

void Zoom1BtnController::BeachOn2S() {
  if (_BeachOnNum == 0) swim("North_01_Beach_O6", 500, -500, 4);
  beachTick_ = delay(0.2, [this] { squidTick(); });
}

// The fish turns 5 s into its cycle and starts over after 10 s.
void Zoom1BtnController::fishTick() {
  int n = _BeachOnNum;
  _BeachOnNum = n + 1;
  if (n == 49) {
    _BeachOnNum = 0;
    if (_BeachOn) BeachOn2F();
  } else if (n == 24) {
    swim("North_01_Beach_O2", 500, -500, 5);
    if (_BeachOn) BeachOn2F();
  } else if (_BeachOn) {
    BeachOn2F();
  }
}

// The squid is quicker: it turns after 4 s and starts over after 8 s.
void Zoom1BtnController::squidTick() {
  int n = _BeachOnNum;
  _BeachOnNum = n + 1;
  if (n == 39) {
    _BeachOnNum = 0;
    if (_BeachOn) BeachOn2S();
  } else if (n == 19) {
    swim("North_01_Beach_O7", -500, 500, 4);
    if (_BeachOn) BeachOn2S();
  } else if (_BeachOn) {
    BeachOn2S();
  }
}

void Zoom1BtnController::BeachBtn1Down() {
  sound().PlaySE("SE/SE_Game_Fishing2");
  gameBtnController->onForegroundCanvas();
  BeachCaption->SetActive(false);
  North_01_BeachNumM->image()->sprite = "North_01_Beach_O4";
  North_01_BeachNumM->SetActive(true);
  fadeGroup(*CanvasWhiteGame, 1, 0.4f).play();
  delay(0.4, [] {
    sound().PlaySE("SE/SE_Game_Fishing4");
    device().Vibrate();
  });
  delay(1.2, [this] {
    BeachBtn1->SetActive(false);
    North_01_BeachNumM->SetActive(false);
    CanvasWhiteGame->alpha = 0;
    gameBtnController->offForegroundCanvas();
    if (SaveData::Instance().done(Step::FishCaught))
      GetFishing2();
    else
      GetFishing1();
  });
}

// A miss says so for a moment before the white flash takes the player back to the beach.
void Zoom1BtnController::BeachBtn2Down() {
  sound().PlaySE("SE/SE_Game_Fishing2");
  gameBtnController->onForegroundCanvas();
  North_01_BeachNumM->image()->sprite = "North_01_Beach_O4";
  North_01_BeachNumM->SetActive(true);
  BeachCaption->text()->text = tr("あっ… にげられちゃった！");
  delay(kMissLine, [this] {
    // the panel clears when its fade ends, so the fade cannot repaint it white afterwards
    fadeGroup(*CanvasWhiteGame, 1, 0.4f)
        .onComplete([this] {
          BeachBtn1->SetActive(false);
          North_01_BeachNumM->SetActive(false);
          CanvasWhiteGame->alpha = 0;
          gameBtnController->offForegroundCanvas();
          itemImageController->BackButton1Down_Game();
        })
        .play();
  });
}

void Zoom1BtnController::GetFishing1() {
  const SaveData& s = SaveData::Instance();
  itemImageController->ItemBoxHide();
  gameBtnController->onForegroundCanvas();
  sound().PlaySE("SE/SE_Game_Fishing3");
  setPicture(s.done(Step::MarbleFound)  ? "North_01_Beach21"
             : s.done(Step::BottleOpen) ? "North_01_Beach20"
                                        : "North_01_Beach19");
  delay(2.4, [this] {
    gameDirector->releaseFlag(Step::FishCaught);
    gameBtnController->offForegroundCanvas();
  });
}

void Zoom1BtnController::GetFishing2() {
  gameBtnController->onForegroundCanvas();
  sound().PlaySE("SE/SE_Game_Fishing3");
  setPicture("North_01_Beach22");
  delay(2.4, [this] {
    gameDirector->releaseFlag(Step::SquidCaught);
    gameBtnController->offForegroundCanvas();
  });
}

// ---- the jungle fork -------------------------------------------------------------

void Zoom1BtnController::startFork() {
  _WoodsOn = true;
  _WoodsOnNum = 0;
  South_01_WoodsNum->image()->color.a = 0;
  South_01_WoodsNum->SetActive(true);
  engine().cancel(woodsTick_);
  WoodsOn2();
}

void Zoom1BtnController::WoodsOn2() {
  woodsTick_ = delay(0.2, [this] { woodsTick(); });
}

// The arrows fade in 1.0 s into each 3.0 s cycle and out 2.0 s into it.
void Zoom1BtnController::woodsTick() {
  int n = _WoodsOnNum;
  _WoodsOnNum = n + 1;
  if (n == 4) fadeImage(*South_01_WoodsNum->image(), 1, 0.8f).play();
  if (n == 9) fadeImage(*South_01_WoodsNum->image(), 0, 0.8f).play();
  if (n == 14) _WoodsOnNum = 0;
  if (_WoodsOn) WoodsOn2();
}

// Up, left, right, right, up, right leads through; the last right needs the squid given away.
int Zoom1BtnController::nextWoods(int before, int arrow, bool squidGiven) {
  switch (arrow) {
    case 1:  // left
      return before == 2 ? 3 : 1;
    case 2:  // up
      return before == 5 ? 6 : 2;
    default:  // right
      switch (before) {
        case 3: return 4;
        case 4: return 5;
        case 6: return squidGiven ? 6 : 1;
        default: return 1;
      }
  }
}

void Zoom1BtnController::walk(int arrow) {
  SaveData& s = SaveData::Instance();
  _WoodsOn = false;
  engine().cancel(woodsTick_);
  South_01_WoodsNum->SetActive(false);
  sound().PlaySE("SE/SE_Game_Walk");
  gameBtnController->onForegroundCanvas();
  switch (arrow) {
    case 1: PanelBlack->sprite = "South_01_WoodsNum1"; break;
    case 2: PanelBlack->sprite = "South_01_WoodsNum2"; break;
    default: PanelBlack->sprite = "South_01_WoodsNum3"; break;
  }
  fadeGroup(*CanvasBlackGame, 1, 0.6f).play();
  s.Woods1 = nextWoods(s.Woods1, arrow, s.done(Step::SquidGiven));
  bool solved = arrow == 3 && s.Woods1 == 6;
  delay(1.0, [this, solved] {
    SaveData& d = SaveData::Instance();
    if (!solved) {
      startFork();
      if (d.WoodsNum1 == 0) {
        d.WoodsNum1 = 1;
        setPicture("South_01_Woods4");
      } else if (d.WoodsNum1 == 1) {
        d.WoodsNum1 = 2;
        setPicture("South_01_Woods5");
      } else {
        d.WoodsNum1 = 0;
        setPicture("South_01_Woods3");
      }
    }
    fadeGroup(*CanvasBlackGame, 0, 0.18f).play();
    gameBtnController->offForegroundCanvas();
    if (solved) {
      sound().PlaySE("SE/SE_Game_Correct");
      gameDirector->releaseFlag(Step::JungleForkWalked);
    }
  });
}

}  // namespace tv
