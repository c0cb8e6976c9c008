// The three puzzles of the second level: the bottle's colour buttons, the lion bronze
// statue's circles and the kappa goddess of the pond.

#include "closeups/Zoom2BtnController.h"
#include "exploration/GameBtnController.h"
#include "exploration/GameDirector.h"
#include "inventory/ItemImageController.h"
#include "platform/Sound.h"
#include "platform/Tween.h"
#include "state/SaveData.h"

namespace tv {

void Zoom2BtnController::buildPuzzles(GameObject& c) {
  // white (0), yellow (1), orange (2), red (3); top left, top right, bottom left, bottom right
  BottleLock.states = {&SaveData::Bottle1, &SaveData::Bottle2, &SaveData::Bottle3, &SaveData::Bottle4};
  BottleLock.sprites = {"North_02_BottleNum0", "North_02_BottleNum1", "North_02_BottleNum2", "North_02_BottleNum3"};
  BottleLock.target = {0, 2, 3, 1};
  BottleLock.lock = Step::BottleOpen;
  BottleLock.addButtons(c, "Bottle", {{-120, 120}, {10, 120}, {-120, -10}, {10, -10}}, {110, 110});

  // no circle (0), small (1), medium (2), large (3); upper left, lower left, right
  BronzeLock.states = {&SaveData::Bronze1, &SaveData::Bronze2, &SaveData::Bronze3};
  BronzeLock.sprites = {"West_02_BronzeNum0", "West_02_BronzeNum1", "West_02_BronzeNum2", "West_02_BronzeNum3"};
  // the statue answers only once the kappa chef has his skillet
  BronzeLock.arming = Step::HarpoonGot;
  BronzeLock.target = {1, 2, 3};
  BronzeLock.lock = Step::BronzeStatueSet;
  BronzeLock.rearm = 0;
  BronzeLock.addButtons(c, "Bronze", {{-75, 70}, {-75, -75}, {85, 0}}, {120, 120});

  // the goddess's question blinks over the whole pond; taps go to the axes beneath
  South_02_PondZNum = &c.addChild("South_02_PondZNum");
  South_02_PondZNum->size = kGameScreen;
  South_02_PondZNum->addImage("South_02_PondZNum0").raycastTarget = false;
  South_02_PondZNum->SetActive(false);

  // the plain axe that fell in, on its card beside the arrow down to the back button: the
  // honest answer, so a tap on it does what the back button does
  PondZCard = &c.addChild("PondZCard");
  PondZCard->setPosition({0, -238});
  PondZCard->size = {240, 96};
  PondZCard->addImage().color = {1, 1, 1, 0};
  PondZCard->addButton([this] { itemImageController->BackButtonDown_Game(); });
  PondZCard->SetActive(false);
}

// ---- the pond goddess ------------------------------------------------------------

// She rises with the gold and the silver axe.
void Zoom2BtnController::summonGoddess() {
  itemImageController->ItemBoxHide();
  South_02_PondZNum->image()->color.a = 0;
  sound().PlaySE("SE/SE_Game_Goddess0");
  sound().FadeOutSE("SE/SE_Game_Goddess0", 2);
  block();
  setPicture("South_02_PondZ8");
  delay(1.6, [this] {
    sound().PlaySE("SE/SE_Game_Goddess1");
    setPicture("South_02_PondZ2");
  });
  delay(3.2, [this] {
    setPicture("South_02_PondZ3");
    Zoom2Btn1->SetActive(false);
    ActiveBtn2(-154, 14, 154, 280);
    ActiveBtn3(154, 14, 154, 280);
    SaveData::Instance().PondZ1 = 1;
    startPondBlink("South_02_PondZNum0");
    PondZCard->SetActive(true);
    itemImageController->changeItemBoxImage(0);
    unblock();
  });
}

// Taking the gold or the silver axe sends her away.
void Zoom2BtnController::wrongAxe() {
  stopPondBlink();
  block();
  zoom.activeF(Reaction::Liar, 0, 230, 177, 209);
  delay(2.4, [this] {
    sound().PlaySE("SE/SE_Game_Goddess2");
    setPicture("South_02_PondZ5");
  });
  delay(4.0, [this] {
    unblock();
    SaveData::Instance().PondZ1 = 0;
    closeZoom2();
  });
}

// Declining both brings back the axe that fell into the pond.
void Zoom2BtnController::declineAxes() {
  stopPondBlink();
  block();
  zoom.activeF(Reaction::TakenAback, 0, 230, 177, 209);
  delay(2.4, [this] {
    sound().PlaySE("SE/SE_Game_Motion");
    setPicture("South_02_PondZ4");
    SaveData::Instance().PondZ1 = 2;
    Zoom2Btn3->SetActive(false);
    startPondBlink("South_02_PondZNum1");
    unblock();
  });
}

// Taking the player's own axe earns the three axes.
void Zoom2BtnController::takeOwnAxe() {
  stopPondBlink();
  itemImageController->ItemBoxHide();
  block();
  zoom.activeF(Reaction::HonestGetsAll, 0, 230, 177, 209);
  delay(2.4, [this] {
    sound().PlaySE("SE/SE_Game_Eat");
    setPicture("South_02_PondZ6");
  });
  delay(4.0, [this] {
    sound().PlaySE("SE/SE_Game_Goddess2");
    setPicture("South_02_PondZ7");
  });
  delay(5.6, [this] {
    release(Step::ThreeAxesGot);
    unblock();
  });
}

void Zoom2BtnController::startPondBlink(const char* sprite) {
  South_02_PondZNum->image()->sprite = sprite;
  _PondZOnNum = 0;
  _PondZOn = true;
  South_02_PondZNum->image()->color.a = 0;
  South_02_PondZNum->SetActive(true);
  queuePondTick();
}

void Zoom2BtnController::stopPondBlink() {
  _PondZOn = false;
  South_02_PondZNum->SetActive(false);
  PondZCard->SetActive(false);
}

void Zoom2BtnController::queuePondTick() {
  engine().cancel(pondTick_);
  pondTick_ = delay(0.2, [this] {
    pondTick_ = 0;
    pondTick();
  });
}

// Invisible for 1 s, fades in until 1.8 s, stays until 2.0 s, fades out until 2.8 s; 3 s a cycle.
void Zoom2BtnController::pondTick() {
  int n = _PondZOnNum;
  _PondZOnNum = n + 1;
  if (n == 4) fadeImage(*South_02_PondZNum->image(), 1, 0.8f).play();
  if (n == 9) fadeImage(*South_02_PondZNum->image(), 0, 0.8f).play();
  if (n == 14) _PondZOnNum = 0;
  if (_PondZOn) queuePondTick();
}

}  // namespace tv
