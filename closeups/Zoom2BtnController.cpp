/*
 * Draws the second level of close-ups and turns taps on them into story steps. Zoom2Num names the
 * view on show: changeBgZoom2 reads it together with the steps done in SaveData to pick picture,
 * hotspots and lock, and the three tap handlers switch on it to decide what a tap means. A tap may
 * open a third-level view, show a bubble, release a step, or start a timed sequence that blocks
 * the game and releases its step at the end. build must run first, and connect must supply the
 * other controllers before a tap is handled.
 */
#include "closeups/Zoom2BtnController.h"

#include "closeups/Zoom3BtnController.h"
#include "exploration/GameBtnController.h"
#include "exploration/GameDirector.h"
#include "exploration/WallView.h"
#include "inventory/ItemImageController.h"
#include "platform/Sound.h"
#include "platform/Tween.h"
#include "state/SaveData.h"

namespace tv {

namespace {
// the sleeping shark boy's "…": beside him past the leaf, clear of his snores and of the top banner
constexpr struct { float x, y, w, h; } kSleeperDots{200, 370, 150, 105};
}  // namespace

void Zoom2BtnController::build(GameScene& g) {
  GameObject& c = *g.Zoom2Canvas;
  zoom.buildPicture(c, 2);
  zoom.close();
  buildPuzzles(c);
  // The callback counts hotspots from 1 while the list counts from 0, so hotspot 1 is
  // zoom.hotspots[0]. The three pointers below can only be taken once buildHotspots has filled
  // that list.
  zoom.buildHotspots(3, [this](int k) {
    switch (k) {
      case 1: Zoom2Btn1Down(); break;
      case 2: Zoom2Btn2Down(); break;
      case 3: Zoom2Btn3Down(); break;
    }
  });
  Zoom2Btn1 = zoom.hotspots[0];
  Zoom2Btn2 = zoom.hotspots[1];
  Zoom2Btn3 = zoom.hotspots[2];
  Zoom2F = zoom.bubble;
}

void Zoom2BtnController::connect(GameScene& g) {
  gameDirector = g.gameDirector;
  gameBtnController = g.gameBtnController;
  itemImageController = g.itemImageController;
  zoom3BtnController = g.zoom3BtnController;
  storyController = g.storyController;
  CanvasWhiteGame = g.CanvasWhiteGame->group();
  // buildPuzzles sets up everything else about the two locks, but the director is only known here.
  // A lock added there needs its line here too.
  BottleLock.director = gameDirector;
  BronzeLock.director = gameDirector;
}

void Zoom2BtnController::Start() {
  zoom.tintHotspots();
  // The plain-axe card is made by buildPuzzles and is not one of the numbered hotspots, so it is
  // tinted separately.
  tintWallHotspots({PondZCard});
}

// ---- opening, refreshing, closing ----------------------------------------------

void Zoom2BtnController::openZoom2(Zoom2View Num) {
  zoom.open();
  Zoom2Num = Num;
  changeBgZoom2();
}

// Closes the level unless the goddess is waiting for an answer. With PondZ1 at 1 the call counts
// as declining and the view stays open; at 0 or 2 it clears _PondZOn, so the pending blink tick
// queues no successor, and then closes. Code that must leave the pond for certain has to set
// PondZ1 to 0 first, as wrongAxe does.
void Zoom2BtnController::closeZoom2() {
  if (Zoom2Num == Zoom2View::Pond) {
    // declining both offered axes is the goddess's right answer: the pond stays in view
    if (SaveData::Instance().PondZ1 == 1) {
      declineAxes();
      return;
    }
    _PondZOn = false;
  }
  zoom.close();
}

// Changes the sprite alone. Hotspots and locks stay as they were, so a caller that changes what
// can be tapped must switch them itself.
void Zoom2BtnController::setPicture(const char* sprite) { zoom.picture->sprite = sprite; }

// NOLINTNEXTLINE(readability-function-cognitive-complexity): one explicit case per view, each with its pictures and hotspots
void Zoom2BtnController::changeBgZoom2() {
  // Everything goes off first, so a case below turns on only what its view needs. The locks, the
  // blink picture and the axe card are hidden by hand; one left out would stay over the next view.
  zoom.hideAll();
  BottleLock.hide();
  BronzeLock.hide();
  South_02_PondZNum->SetActive(false);
  PondZCard->SetActive(false);

  SaveData& s = SaveData::Instance();
  switch (Zoom2Num) {
    case Zoom2View::Shells:
      if (s.done(Step::ShellsOpened)) {
        setPicture("North_02_Shell3");
      } else {
        setPicture("North_02_Shell1");
        ActiveBtn1(0, 2, kGameScreen.x, 452);
      }
      break;
    case Zoom2View::Rocks:
      setPicture("North_02_RockyZ1");
      ActiveBtn1(-118, -196, 200, 160);
      ActiveBtn2(18, 96, 328, 412);
      break;
    case Zoom2View::Bottle:
      // The latest step is tested first, here and in the other views with several stages. Once the
      // marble is taken, MarbleFound and BottleOpen are both done; the other way round the view
      // would stop at North_02_Bottle2 and offer the marble again.
      if (s.done(Step::MarbleFound)) {
        setPicture("North_02_Bottle3");
      } else if (s.done(Step::BottleOpen)) {
        setPicture("North_02_Bottle2");
        ActiveBtn1(-134, 104, 160, 134);
      } else {
        setPicture("North_02_Bottle1");
        BottleLock.display();
      }
      break;
    case Zoom2View::SmallIsland:
      setPicture("North_02_IslaZ1");
      ActiveBtn1(152, -40, 210, 200);
      ActiveBtn2(-90, -38, 240, 290);
      break;
    case Zoom2View::Ship: setPicture("East_02_ShipZ1"); break;
    case Zoom2View::BlueDrawers:
      setPicture("East_02_DraB1");
      ActiveBtn1(89, 316, 400, 202);
      ActiveBtn2(10, 110, 400, 202);
      ActiveBtn3(-40, -128, 400, 260);
      break;
    case Zoom2View::Paddle:
      setPicture("East_02_Padd1");
      ActiveBtn1(-98, -134, 340, 316);
      break;
    case Zoom2View::Stone:  // back in place until the box under it is opened, then left aside
      setPicture(s.done(Step::WoodenBoxOpen) ? "East_02_Stone3" : "East_02_Stone1");
      ActiveBtn1(-14, -76, 378, 286);
      break;
    case Zoom2View::Skillet: setPicture("East_02_Skillet1"); break;
    case Zoom2View::Bonfire:
      // The hotspot numbers keep the stages apart: 1 takes the fish before the meal, 2 gives the
      // torch after it. The tap handlers rely on this and do not test the steps again.
      if (s.done(Step::TorchFound)) {
        setPicture("East_02_Fire4");
      } else if (s.done(Step::MealEaten)) {
        setPicture("East_02_Fire3");
        ActiveBtn2(-50, -68, 324, 226);
      } else {
        setPicture("East_02_Fire1");
        ActiveBtn1(0, 40, 370, 640);
      }
      break;
    case Zoom2View::CliffTop: setPicture("East_02_OCliffZ1"); break;
    case Zoom2View::Leaf: setPicture("East_02_LeafZ1"); break;
    case Zoom2View::StrawMat:
      // Hotspot 1 lays the mat, 2 serves both placing and ringing the bell, and 3 takes the
      // skillet. Because 2 covers two stages, Zoom2Btn2Down has to look at BellOnMat itself.
      if (s.done(Step::BellRung)) {
        setPicture("South_02_GozaZ10");
        ActiveBtn3(0, 160, 300, 450);
      } else if (s.done(Step::BellOnMat)) {
        setPicture("South_02_GozaZ3");
        ActiveBtn2(0, 0, 400, 400);
      } else if (s.done(Step::MatOnBellMark)) {
        setPicture("South_02_GozaZ2");
        ActiveBtn2(0, 0, 400, 400);
      } else {
        setPicture("South_02_GozaZ1");
        ActiveBtn1(-149, -12, 280, 280);
      }
      break;
    case Zoom2View::JungleMat:
      if (s.done(Step::StrawMatFound)) {
        setPicture("South_02_WoodsZ2");
      } else {
        setPicture("South_02_WoodsZ1");
        ActiveBtn1(-6, -124, 540, 184);
      }
      break;
    case Zoom2View::Tree:
      setPicture("South_02_Wood1");
      ActiveBtn1(-120, 76, 250, 300);
      break;
    case Zoom2View::Pond:  // always calm when drawn
      setPicture("South_02_PondZ1");
      ActiveBtn1(0, -204, kGameScreen.x, 188);
      // PondZ1 holds the goddess's state: 0 calm, 1 both axes offered, 2 both declined. A redraw
      // drops an unfinished scene back to 0 to match the calm picture; a leftover 1 would make
      // closeZoom2 decline an offer that is not on screen.
      s.PondZ1 = 0;
      break;
    case Zoom2View::Basket:  // the paper always covered when drawn
      setPicture("South_02_Paper1");
      ActiveBtn1(98, -58, 280, 300);
      break;
    case Zoom2View::PurpleDrawers:
      setPicture("West_02_DraP1");
      ActiveBtn1(106, 222, 312, 174);
      ActiveBtn2(28, 50, 344, 164);
      ActiveBtn3(-66, -154, 376, 238);
      break;
    case Zoom2View::Chest:
      // Hotspot 1 cuts the vines, 2 leads to the dials and 3 takes the shovel, so with VinesCut
      // done but not ChestOpen only 2 is on.
      if (s.done(Step::ShovelFound)) {
        setPicture("West_02_Chest4");
      } else if (s.done(Step::ChestOpen)) {
        setPicture("West_02_Chest3");
        ActiveBtn3(0, 70, 300, 200);
      } else if (s.done(Step::VinesCut)) {
        setPicture("West_02_Chest2");
        ActiveBtn2(0, -44, 200, 200);
      } else {
        setPicture("West_02_Chest1");
        ActiveBtn1(0, 0, kGameScreen.x, 500);
      }
      break;
    case Zoom2View::Crystals: setPicture("West_02_Crysta1"); break;
    case Zoom2View::LionStatue:
      if (s.done(Step::ThinStickFound)) {
        setPicture("West_02_Bronze3");
      } else if (s.done(Step::BronzeStatueSet)) {
        setPicture("West_02_Bronze2");
        ActiveBtn1(0, -46, 540, 90);
      } else {
        setPicture("West_02_Bronze1");
        BronzeLock.display();
      }
      break;
    case Zoom2View::Flowers: setPicture("West_02_FlowerZ1"); break;
    case Zoom2View::RustedBox:
      setPicture("West_02_MBox1");
      ActiveBtn1(0, 44, kGameScreen.x, 350);
      break;
    case Zoom2View::SunkenDoor:
      // Only the two end states are drawn here. The pictures between them belong to unlockDoor, so
      // a redraw before SunkenDoorOpen falls back to the locked door.
      if (s.done(Step::SunkenDoorOpen)) {
        setPicture("West_02_Door5");
      } else {
        setPicture("West_02_Door1");
        ActiveBtn1(0, 48, 250, 250);
      }
      break;
    default: break;
  }
}

// ---- hotspots and the reaction bubble ------------------------------------------

void Zoom2BtnController::ActiveBtn1(float X, float Y, float W, float H) { zoom.activeBtn(1, X, Y, W, H); }
void Zoom2BtnController::ActiveBtn2(float X, float Y, float W, float H) { zoom.activeBtn(2, X, Y, W, H); }
void Zoom2BtnController::ActiveBtn3(float X, float Y, float W, float H) { zoom.activeBtn(3, X, Y, W, H); }

// ---- taps ------------------------------------------------------------------------

void Zoom2BtnController::Zoom2Btn1Down() {
  const SaveData& s = SaveData::Instance();
  switch (Zoom2Num) {
    case Zoom2View::Shells:
      if (itemImageController->useItem(Item::OysterKnife)) openShells();
      break;
    case Zoom2View::Rocks: zoom3BtnController->openZoom3(Zoom3View::Crab); break;
    case Zoom2View::Bottle: release(Step::MarbleFound); break;
    case Zoom2View::SmallIsland: zoom3BtnController->openZoom3(Zoom3View::Tv); break;
    case Zoom2View::BlueDrawers: zoom3BtnController->openZoom3(Zoom3View::TopBlueDrawer); break;
    case Zoom2View::Paddle:
      if (itemImageController->useItem(Item::Shovel)) digPaddle();
      break;
    case Zoom2View::Stone:  // move the stone aside until the next refresh
      sound().PlaySE("SE/SE_Game_Cushion");
      setPicture("East_02_Stone2");
      // Hotspot 1 has to go because hotspot 2 overlaps it: a tap meant for the box could otherwise
      // move the stone again.
      Zoom2Btn1->SetActive(false);
      ActiveBtn2(-24, -102, 270, 200);
      break;
    case Zoom2View::Bonfire:
      if (itemImageController->useItem(Item::SkeweredFish)) grillFish();
      break;
    case Zoom2View::StrawMat:
      if (itemImageController->useItem(Item::StrawMat)) {
        sound().PlaySE("SE/SE_Game_Cushion");
        release(Step::MatOnBellMark);
      }
      break;
    case Zoom2View::JungleMat: release(Step::StrawMatFound); break;
    case Zoom2View::Tree:
      // the three axes are asked first: with both held, the selected one decides
      if (itemImageController->useItem(Item::ThreeAxes))
        fellTree();
      else if (itemImageController->useItem(Item::Axe))
        chopTree();
      break;
    case Zoom2View::Pond:
      // She must not be up already, the axe must have fallen in, and the reward must still be
      // open. Until chopTree has released AxeInPond, a tap on the pond does nothing.
      if (s.PondZ1 == 0 && s.done(Step::AxeInPond) && !s.done(Step::ThreeAxesGot)) summonGoddess();
      break;
    case Zoom2View::Basket:  // lift the basket until the next refresh
      sound().PlaySE("SE/SE_Game_Cushion");
      setPicture("South_02_Paper2");
      Zoom2Btn1->SetActive(false);
      ActiveBtn2(90, -108, 280, 214);
      break;
    case Zoom2View::PurpleDrawers: zoom3BtnController->openZoom3(Zoom3View::TopPurpleDrawer); break;
    case Zoom2View::Chest:
      if (itemImageController->useItem(Item::Knife)) {
        sound().PlaySE("SE/SE_Game_Knife");
        release(Step::VinesCut);
      }
      break;
    case Zoom2View::LionStatue: release(Step::ThinStickFound); break;
    case Zoom2View::RustedBox: zoom3BtnController->openZoom3(Zoom3View::RustedBox); break;
    case Zoom2View::SunkenDoor:
      if (itemImageController->useItem(Item::Key)) unlockDoor();
      break;
    default: break;
  }
}

void Zoom2BtnController::Zoom2Btn2Down() {
  const SaveData& s = SaveData::Instance();
  switch (Zoom2Num) {
    case Zoom2View::Rocks: zoom.activeF(Reaction::FoundCrab, -150, 214, 177, 185); break;
    case Zoom2View::SmallIsland: zoom.activeF(Reaction::CookingShow, 72, 82, 177, 185); break;
    case Zoom2View::BlueDrawers: zoom3BtnController->openZoom3(Zoom3View::MiddleBlueDrawer); break;
    case Zoom2View::Stone: zoom3BtnController->openZoom3(Zoom3View::WoodenBox); break;
    case Zoom2View::Bonfire: release(Step::TorchFound); break;
    case Zoom2View::StrawMat:
      // once the bell is on the mat the tap rings it, whatever is selected
      if (s.done(Step::BellOnMat)) {
        ringBell();
      } else if (itemImageController->useItem(Item::Bell)) {
        sound().PlaySE("SE/SE_Game_putItems");
        release(Step::BellOnMat);
      } else {
        zoom.showDots(kSleeperDots.x, kSleeperDots.y, kSleeperDots.w, kSleeperDots.h);  // he sleeps on
      }
      break;
    case Zoom2View::Pond:
      // This hotspot changes its meaning with PondZ1. At 1 it is one of the two axes on offer;
      // declineAxes then sets 2 and leaves the hotspot on, so the same spot now stands for the
      // player's own axe.
      if (s.PondZ1 == 1)
        wrongAxe();
      else
        takeOwnAxe();
      break;
    case Zoom2View::Basket: zoom3BtnController->openZoom3(Zoom3View::RarityChart); break;
    case Zoom2View::PurpleDrawers: zoom3BtnController->openZoom3(Zoom3View::MiddlePurpleDrawer); break;
    case Zoom2View::Chest: zoom3BtnController->openZoom3(Zoom3View::ChestDials); break;
    default: break;
  }
}

void Zoom2BtnController::Zoom2Btn3Down() {
  switch (Zoom2Num) {
    case Zoom2View::BlueDrawers: zoom3BtnController->openZoom3(Zoom3View::BottomBlueDrawer); break;
    case Zoom2View::StrawMat:
      if (itemImageController->useItem(Item::Skillet))
        giveSkillet();
      else
        zoom.activeF(Reaction::WantsSkillet, 158, 330, 202, 210);
      break;
    case Zoom2View::Pond:
      // declineAxes turns this hotspot off when it sets PondZ1 to 2, so only an open offer can be
      // answered here.
      if (SaveData::Instance().PondZ1 == 1) wrongAxe();
      break;
    case Zoom2View::PurpleDrawers: zoom3BtnController->openZoom3(Zoom3View::BottomPurpleDrawer); break;
    case Zoom2View::Chest: release(Step::ShovelFound); break;
    default: break;
  }
}

// ---- scripted sequences ----------------------------------------------------------

void Zoom2BtnController::block() { gameBtnController->onForegroundCanvas(); }
void Zoom2BtnController::unblock() { gameBtnController->offForegroundCanvas(); }
void Zoom2BtnController::release(Step step) { gameDirector->releaseFlag(step); }

// A: the oyster knife opens the shells
void Zoom2BtnController::openShells() {
  sound().PlaySE("SE/SE_Game_Knife");
  block();
  setPicture("North_02_Shell2");
  // North_02_Shell2 is set nowhere else, so it lasts just for this wait. The step is released at
  // the end and not at the tap; until then a redraw would show the shut shells.
  delay(1.6, [this] {
    sound().PlaySE("SE/SE_Game_Shell");
    release(Step::ShellsOpened);
    unblock();
  });
}

// B: the shovel digs out the paddle
void Zoom2BtnController::digPaddle() {
  sound().PlaySE("SE/SE_Game_Scoop");
  block();
  setPicture("East_02_Padd2");
  delay(1.6, [this] {
    release(Step::PaddleDug);
    unblock();
  });
}

// C: the skewered fish grills on the bonfire
void Zoom2BtnController::grillFish() {
  sound().PlaySE("SE/SE_Game_Motion");
  itemImageController->ItemBoxHide();
  block();
  setPicture("East_02_Fire2");
  delay(0.8, [] { sound().PlaySE("SE/SE_Game_Bonfire"); });
  // The canvas takes 1 s to turn white, from 1.6 to 2.6 s, which leaves 0.6 s of full white before
  // FishGrilled is released and the canvas clears in 0.18 s.
  delay(1.6, [this] { fadeGroup(*CanvasWhiteGame, 1, 1).play(); });
  delay(3.2, [this] {
    fadeGroup(*CanvasWhiteGame, 0, 0.18f).play();
    release(Step::FishGrilled);
    unblock();
  });
}

// D: the bell calls the kappa chef, who chases the shark boy away
void Zoom2BtnController::ringBell() {
  zoom.activeFZ(-120, 294, 181, 86);
  sound().PlaySE("SE/SE_Game_Bell");
  itemImageController->ItemBoxHide();
  block();
  // The delays are all queued at once and count from the tap, not from one another. To lengthen
  // one stage, move every later time by the same amount: one second more for the bubble at 8.0
  // turns 10.4 into 11.4, and so on up to 26.0 for the last.
  delay(1.6, [this] { setPicture("East_01_Ship1"); });
  delay(3.2, [this] {
    sound().PlaySE("SE/SE_Game_Eat");
    setPicture("South_02_GozaZ4");
  });
  delay(4.8, [this] {
    sound().PlaySE("SE/SE_Game_Run");
    setPicture("South_02_GozaZ5");
  });
  delay(6.4, [this] {
    sound().PlaySE("SE/SE_Game_Proud");
    setPicture("South_02_GozaZ6");
  });
  delay(8.0, [this] { zoom.activeF(Reaction::YouCalled, -120, 294, 181, 86); });
  delay(10.4, [this] {
    sound().PlaySE("SE/SE_Game_Run");
    sound().PlaySE("SE/SE_Game_Shark1");
    setPicture("South_02_GozaZ7");
  });
  delay(11.2, [] { sound().PlaySE("SE/SE_Game_Shark1"); });
  delay(12.0, [this] {
    sound().PlaySE("SE/SE_Game_Shark1");
    zoom.activeF(Reaction::RanToBeach, 0, 0, kGameScreen.x, 120);
  });
  delay(14.6, [this] {
    zoom.activeF(Reaction::ImTheChef, -10, 310, 177, 185);
    setPicture("South_02_GozaZ8");
  });
  delay(17.2, [this] { zoom.activeF(Reaction::WillCook, -30, 310, 177, 185); });
  delay(19.8, [this] {
    zoom.activeF(Reaction::NoSkillet, -10, 310, 177, 185);
    setPicture("South_02_GozaZ9");
  });
  delay(22.4, [this] { zoom.activeF(Reaction::FindSkillet, -30, 310, 177, 185); });
  delay(25.0, [this] {
    // Released last, because BellRung replaces the mat's hotspot 2 with hotspot 3 at the next
    // redraw. Until then the bell counts as not yet rung.
    release(Step::BellRung);
    unblock();
  });
}

// E: the kappa chef takes the skillet
void Zoom2BtnController::giveSkillet() {
  zoom.cancel = true;
  sound().PlaySE("SE/SE_Game_Heart");
  block();
  setPicture("South_02_GozaZ11");
  delay(1.6, [this] {
    sound().PlaySE("SE/SE_Game_Eat");
    setPicture("South_02_GozaZ12");
  });
  delay(3.2, [this] {
    release(Step::HarpoonGot);
    unblock();
  });
}

// F: the axe bounces off the tree and falls into the pond
void Zoom2BtnController::chopTree() {
  sound().PlaySE("SE/SE_Game_Axe1");
  itemImageController->ItemBoxHide();
  block();
  setPicture("South_02_Wood2");
  delay(1.6, [this] {
    setPicture("South_02_Wood3");
    zoom.activeF(Reaction::Exclaim, 32, 136, 121, 145);
  });
  // The bubble opened at 1.6 s gets 2.4 s before the picture moves on, and the last picture gets
  // another 2.4 s.
  delay(4.0, [this] {
    sound().PlaySE("SE/SE_Game_Axe2");
    setPicture("South_02_Wood4");
  });
  delay(6.4, [this] {
    release(Step::AxeInPond);
    unblock();
  });
}

// G: the three axes fell the tree
void Zoom2BtnController::fellTree() {
  sound().PlaySE("SE/SE_Game_Axe3");
  block();
  // White is reached after 1 s and held for 0.6 s, so LogCut is released under full cover.
  fadeGroup(*CanvasWhiteGame, 1, 1).play();
  delay(1.6, [this] {
    fadeGroup(*CanvasWhiteGame, 0, 0.18f).play();
    release(Step::LogCut);
    unblock();
  });
}

// H: the key opens the sunken door
void Zoom2BtnController::unlockDoor() {
  sound().PlaySE("SE/SE_Game_putItems");
  block();
  setPicture("West_02_Door2");
  delay(1.6, [this] {
    sound().PlaySE("SE/SE_Game_Key");
    setPicture("West_02_Door3");
  });
  delay(3.2, [this] {
    setPicture("West_02_Door4");
    zoom.activeF(Reaction::DoubleExclaim, 160, 300, 121, 145);
  });
  // The bubble has 2.4 s to be read. Only then is the step released that makes changeBgZoom2 draw
  // West_02_Door5.
  delay(5.6, [this] {
    release(Step::SunkenDoorOpen);
    unblock();
  });
}

}  // namespace tv
