/*
 * Shows the third level of close-ups, where drawers, boxes and the chest are unlocked and most of
 * their contents taken. openZoom3 sets Zoom3Num and calls changeBgZoom3, which hides everything
 * and then draws the view from the steps done in SaveData: shut with its puzzle, open with one
 * hotspot, or emptied. build sets up seven DialLocks and two puzzles made of plain buttons, and
 * connect has to give the locks their director before they are used. A tap on the hotspot releases
 * the step for the item in view.
 */
#include "closeups/Zoom3BtnController.h"

#include "exploration/GameDirector.h"
#include "platform/Sound.h"
#include "platform/Tween.h"
#include "state/SaveData.h"

namespace tv {

namespace {
// the press shade of the painted spots: shown whole for a moment, then fading
constexpr float kPressHold = 0.12f;
constexpr float kPressFade = 0.3f;
}  // namespace

void Zoom3BtnController::build(GameScene& g) {
  GameObject& c = *g.Zoom3Canvas;
  zoom.buildPicture(c, 3);
  zoom.close();

  // top blue drawer: a row of three over a row of two
  DraBxLock.states = {&SaveData::DraBx1, &SaveData::DraBx2, &SaveData::DraBx3, &SaveData::DraBx4, &SaveData::DraBx5};
  // Sprite n is the picture for state value n, so these buttons know only 0 and 1. States, target
  // and button positions run in the same order: 0, 1, 1 across the upper row and 1, 0 below opens
  // the drawer. A button added or moved needs its entry at the same place in all three lists.
  DraBxLock.sprites = {"East_03_DraBxNum0", "East_03_DraBxNum1"};
  DraBxLock.arming = Step::ShellsOpened;
  DraBxLock.target = {0, 1, 1, 1, 0};
  DraBxLock.lock = Step::TopBlueDrawerOpen;
  DraBxLock.rearm = 1;
  DraBxLock.addButtons(c, "DraBx", {{-150, 110}, {0, 110}, {150, 110}, {-75, -40}, {75, -40}}, {120, 120});

  // bottom blue drawer: three rows of two
  DraBzLock.states = {&SaveData::DraBz1, &SaveData::DraBz2, &SaveData::DraBz3,
                      &SaveData::DraBz4, &SaveData::DraBz5, &SaveData::DraBz6};
  DraBzLock.sprites = {"East_03_DraBzNum0", "East_03_DraBzNum1", "East_03_DraBzNum2"};
  DraBzLock.arming = Step::KappaGirlMet;
  // In rows from the top this is 0 2, 1 2, 1 0. With three sprites, no value here may exceed 2.
  DraBzLock.target = {0, 2, 1, 2, 1, 0};
  DraBzLock.lock = Step::BottomBlueDrawerOpen;
  DraBzLock.rearm = 1;
  DraBzLock.addButtons(c, "DraBz", {{-75, 170}, {75, 170}, {-75, 30}, {75, 30}, {-75, -110}, {75, -110}}, {120, 120});

  // wooden box: five rows, each a star at the left, in the centre or at the right
  StoneZLock.states = {&SaveData::StoneZ1, &SaveData::StoneZ2, &SaveData::StoneZ3, &SaveData::StoneZ4,
                       &SaveData::StoneZ5};
  StoneZLock.sprites = {"East_03_StoneZNum0", "East_03_StoneZNum1", "East_03_StoneZNum2"};
  StoneZLock.arming = Step::BellRung;
  StoneZLock.target = {1, 2, 0, 1, 1};
  StoneZLock.lock = Step::WoodenBoxOpen;
  StoneZLock.rearm = 2;
  // The rows lie 110 apart and are 90 high, which leaves a gap of 20 between their tap areas.
  StoneZLock.addButtons(c, "StoneZ", {{0, 250}, {0, 140}, {0, 30}, {0, -80}, {0, -190}}, {420, 90});

  // rusted box: four coloured spots painted on the box itself
  MBoxZBtn1 = addLockButton("MBoxZBtn1", {-150, 80}, {110, 110}, [this] { MBoxZBtn1Down(); });
  MBoxZBtn2 = addLockButton("MBoxZBtn2", {-50, -60}, {110, 110}, [this] { MBoxZBtn2Down(); });
  MBoxZBtn3 = addLockButton("MBoxZBtn3", {60, 90}, {110, 110}, [this] { MBoxZBtn3Down(); });
  MBoxZBtn4 = addLockButton("MBoxZBtn4", {160, -50}, {110, 110}, [this] { MBoxZBtn4Down(); });
  // they take taps through a clear image
  for (GameObject* b : {MBoxZBtn1, MBoxZBtn2, MBoxZBtn3, MBoxZBtn4}) {
    // addLockButton has already added the image, so only its colour changes here. The shade that
    // follows must be the button's first child, because showPress looks for it there.
    b->image()->color = {1, 1, 1, 0};
    addPressShade(b);
  }

  // middle blue drawer: four columns of rising levels, and a fifth that never moves
  DraByLock.states = {&SaveData::DraBy1, &SaveData::DraBy2, &SaveData::DraBy3, &SaveData::DraBy4};
  DraByLock.sprites = {"East_03_DraByNum0", "East_03_DraByNum1", "East_03_DraByNum2", "East_03_DraByNum3"};
  DraByLock.arming = Step::JungleForkWalked;
  DraByLock.target = {2, 1, 3, 1};
  DraByLock.lock = Step::MiddleBlueDrawerOpen;
  DraByLock.rearm = 2;
  DraByLock.addButtons(c, "DraBy", {{-200, 40}, {-110, 40}, {-20, 40}, {70, 40}}, {80, 300});
  // The fifth column carries on the spacing of 90, from 70 to 160, but has no entry in states or
  // target and takes no taps. Nothing in this class switches it on directly; the lock gets it
  // through fixed, so it must exist before that line.
  East_03_DraByNum = &c.addChild("East_03_DraByNum");
  East_03_DraByNum->setPosition({160, 40});
  East_03_DraByNum->size = {80, 300};
  East_03_DraByNum->addImage("East_03_DraByNum0").raycastTarget = false;
  East_03_DraByNum->SetActive(false);
  DraByLock.fixed = {East_03_DraByNum};

  // top purple drawer: two rows of two
  DraPxLock.states = {&SaveData::DraPx1, &SaveData::DraPx2, &SaveData::DraPx3, &SaveData::DraPx4};
  DraPxLock.sprites = {"West_03_DraPxNum0", "West_03_DraPxNum1", "West_03_DraPxNum2", "West_03_DraPxNum3"};
  DraPxLock.arming = Step::SunkenDoorOpen;
  DraPxLock.target = {0, 1, 2, 2};
  DraPxLock.lock = Step::TopPurpleDrawerOpen;
  DraPxLock.rearm = 3;
  DraPxLock.addButtons(c, "DraPx", {{-80, 110}, {80, 110}, {-80, -50}, {80, -50}}, {130, 130});

  // middle purple drawer: five colour rows
  DraPyLock.states = {&SaveData::DraPy1, &SaveData::DraPy2, &SaveData::DraPy3, &SaveData::DraPy4, &SaveData::DraPy5};
  DraPyLock.sprites = {"West_03_DraPyNum0", "West_03_DraPyNum1", "West_03_DraPyNum2", "West_03_DraPyNum3",
                       "West_03_DraPyNum4"};
  // Each of the five colours appears exactly once, top row to bottom. Unlike the five locks set up
  // before it, this lock and the chest's are given no arming step.
  DraPyLock.target = {3, 4, 1, 0, 2};
  DraPyLock.lock = Step::MiddlePurpleDrawerOpen;
  DraPyLock.addButtons(c, "DraPy", {{0, 260}, {0, 145}, {0, 30}, {0, -85}, {0, -200}}, {100, 100});

  // treasure chest: three digit dials
  ChestZLock.states = {&SaveData::ChestZ1, &SaveData::ChestZ2, &SaveData::ChestZ3};
  ChestZLock.sprites = {"West_03_ChestZNum0", "West_03_ChestZNum1", "West_03_ChestZNum2", "West_03_ChestZNum3",
                        "West_03_ChestZNum4", "West_03_ChestZNum5", "West_03_ChestZNum6", "West_03_ChestZNum7",
                        "West_03_ChestZNum8", "West_03_ChestZNum9"};
  // The state value is the digit shown, so the dials must read 5, 0, 5 from left to right.
  ChestZLock.target = {5, 0, 5};
  ChestZLock.lock = Step::ChestOpen;
  ChestZLock.addButtons(c, "ChestZ", {{-130, 20}, {0, 20}, {130, 20}}, {110, 150});

  // bottom purple drawer: three symbols carved in the drawer front
  DraPzBtn1 = addLockButton("DraPzBtn1", {-160, 20}, {140, 140}, [this] { DraPzBtn1Down(); });
  DraPzBtn2 = addLockButton("DraPzBtn2", {0, 20}, {140, 140}, [this] { DraPzBtn2Down(); });
  DraPzBtn3 = addLockButton("DraPzBtn3", {160, 20}, {140, 140}, [this] { DraPzBtn3Down(); });
  for (GameObject* b : {DraPzBtn1, DraPzBtn2, DraPzBtn3}) {
    b->image()->color = {1, 1, 1, 0};
    addPressShade(b);
  }

  // the TV's programme (full-screen pictures) and the crab only show; taps go to the picture beneath
  North_03_TvNum = &c.addChild("North_03_TvNum");
  North_03_TvNum->size = kGameScreen;
  North_03_TvNum->addImage("North_03_TvNum0").raycastTarget = false;
  North_03_TvNum->SetActive(false);
  // the crab's six steps, left in the sand under it once its run is over
  CrabSteps = &c.addChild("North_03_RockyZZ_Steps");
  CrabSteps->size = kGameScreen;
  CrabSteps->addImage("North_03_RockyZZ_Steps").raycastTarget = false;
  CrabSteps->SetActive(false);
  // unit size, so the crab's scale is its size in world units
  North_03_RockyZZ_O = &c.addChild("North_03_RockyZZ_O");
  North_03_RockyZZ_O->size = {1, 1};
  North_03_RockyZZ_O->addImage("North_03_RockyZZ_O0").raycastTarget = false;
  North_03_RockyZZ_O->SetActive(false);

  // One hotspot is enough because an open container offers a single item, so the callback ignores
  // the hotspot number.
  zoom.buildHotspots(1, [this](int) { Zoom3Btn1Down(); });
  Zoom3Btn1 = zoom.hotspots[0];
  Zoom3F = zoom.bubble;
}

void Zoom3BtnController::connect(GameScene& g) {
  gameDirector = g.gameDirector;
  gameBtnController = g.gameBtnController;
  itemImageController = g.itemImageController;
  // Only the DialLocks belong in this list; the rusted box and the bottom purple drawer run on
  // plain buttons with handlers in this class. A new lock has to be added here and to the hide
  // calls in changeBgZoom3.
  for (DialLock* lock : {&DraBxLock, &DraBzLock, &StoneZLock, &DraByLock, &DraPxLock, &DraPyLock, &ChestZLock})
    lock->director = gameDirector;
}

void Zoom3BtnController::Start() { zoom.tintHotspots(); }

// Makes one button on the level's canvas, so zoom must have its canvas by then. The button starts
// inactive, and changeBgZoom3 switches it on while its puzzle is unsolved. The handlers passed by
// build capture this, so the controller has to outlive the buttons.
GameObject* Zoom3BtnController::addLockButton(const std::string& name, Vec2 at, Vec2 size,
                                              std::function<void()> onClick) {
  GameObject& b = zoom.canvas->addChild(name);
  b.setPosition(at);
  b.size = size;
  b.addImage();
  b.addButton(std::move(onClick));
  b.SetActive(false);
  return &b;
}

// A round shade with a bright rim, as round as the spots it lies on: plain to see on a phone.
void Zoom3BtnController::addPressShade(GameObject* button) {
  GameObject& shade = button->addChild(button->name + "Press");
  shade.size = button->size;
  Image& i = shade.addImage("UI_LockPress");
  // Stays clear until showPress raises the alpha, and takes no taps itself, so they reach the
  // button.
  i.color.a = 0;
  i.raycastTarget = false;
}

// Full at the touch, held a moment, then gone within half a second.
void Zoom3BtnController::showPress(GameObject* button) {
  // Expects a button that addPressShade has prepared, with the shade as its first child. A button
  // without children must not be passed in.
  Image& i = *button->children().front()->image();
  // A quick second tap can find the first fade still running; left alive, it would go on lowering
  // the alpha that is set to 1 next.
  killTweens(&i);
  i.color.a = 1;
  // The hold of 0.12 s and the fade of 0.3 s add up to 0.42 s.
  Sequence().appendInterval(kPressHold).append(fadeImage(i, 0, kPressFade)).play();
}

void Zoom3BtnController::setPicture(const char* sprite) { zoom.picture->sprite = sprite; }

void Zoom3BtnController::openZoom3(Zoom3View Num) {
  const SaveData& d = SaveData::Instance();
  // Stays false for a drawer that is still locked and for views that are no drawer. The sound is
  // decided here and not in changeBgZoom3, so it plays when an open drawer is brought up and not
  // again at each redraw.
  bool drawerOpen = false;
  if (Num == Zoom3View::TopBlueDrawer)
    drawerOpen = d.done(Step::TopBlueDrawerOpen);
  else if (Num == Zoom3View::MiddleBlueDrawer)
    drawerOpen = d.done(Step::MiddleBlueDrawerOpen);
  else if (Num == Zoom3View::BottomBlueDrawer)
    drawerOpen = d.done(Step::BottomBlueDrawerOpen);
  else if (Num == Zoom3View::TopPurpleDrawer)
    drawerOpen = d.done(Step::TopPurpleDrawerOpen);
  else if (Num == Zoom3View::MiddlePurpleDrawer)
    drawerOpen = d.done(Step::MiddlePurpleDrawerOpen);
  else if (Num == Zoom3View::BottomPurpleDrawer)
    drawerOpen = d.done(Step::BottomPurpleDrawerOpen);
  if (drawerOpen) sound().PlaySE("SE/SE_Game_Drawer");

  zoom.open();
  Zoom3Num = Num;
  changeBgZoom3();
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): one explicit case per view, each with its pictures and hotspots
void Zoom3BtnController::changeBgZoom3() {
  // The locks, the seven plain buttons and the TV and crab pictures are hidden one by one. An
  // object left out of this list would stay visible when another view is drawn.
  zoom.hideAll();
  DraBxLock.hide();
  DraBzLock.hide();
  StoneZLock.hide();
  DraByLock.hide();
  DraPxLock.hide();
  DraPyLock.hide();
  ChestZLock.hide();
  MBoxZBtn1->SetActive(false);
  MBoxZBtn2->SetActive(false);
  MBoxZBtn3->SetActive(false);
  MBoxZBtn4->SetActive(false);
  DraPzBtn1->SetActive(false);
  DraPzBtn2->SetActive(false);
  DraPzBtn3->SetActive(false);
  North_03_TvNum->SetActive(false);
  North_03_RockyZZ_O->SetActive(false);
  CrabSteps->SetActive(false);

  const SaveData& d = SaveData::Instance();
  switch (Zoom3Num) {
    case Zoom3View::Crab:
      setPicture("North_03_RockyZZ1");
      showCrab();
      break;
    case Zoom3View::Tv:
      setPicture("North_03_Tv1");
      showTv();
      break;
    case Zoom3View::TopBlueDrawer:
      // The drawers, the wooden box and the rusted box share one pattern, latest step first. With
      // neither step done the puzzle is shown; with TopBlueDrawerOpen done the hotspot offers the
      // slingshot; with SlingshotFound done as well, nothing is left to tap. Testing the open step
      // first would offer the item again from an emptied drawer.
      if (d.done(Step::SlingshotFound)) {
        setPicture("East_03_DraBx3");
      } else if (d.done(Step::TopBlueDrawerOpen)) {
        setPicture("East_03_DraBx2");
        ActiveBtn1(-55, -18, 468, 310);
      } else {
        setPicture("East_03_DraBx1");
        DraBxLock.display();
      }
      break;
    case Zoom3View::MiddleBlueDrawer:
      if (d.done(Step::KeyFound)) {
        setPicture("East_03_DraBy3");
      } else if (d.done(Step::MiddleBlueDrawerOpen)) {
        setPicture("East_03_DraBy2");
        ActiveBtn1(-30, -56, 172, 172);
      } else {
        setPicture("East_03_DraBy1");
        DraByLock.display();
      }
      break;
    case Zoom3View::BottomBlueDrawer:
      if (d.done(Step::BellFound)) {
        setPicture("East_03_DraBz3");
      } else if (d.done(Step::BottomBlueDrawerOpen)) {
        setPicture("East_03_DraBz2");
        ActiveBtn1(-160, -46, 180, 180);
      } else {
        setPicture("East_03_DraBz1");
        DraBzLock.display();
      }
      break;
    case Zoom3View::WoodenBox:
      if (d.done(Step::SkilletFound)) {
        setPicture("East_03_StoneZ3");
      } else if (d.done(Step::WoodenBoxOpen)) {
        setPicture("East_03_StoneZ2");
        ActiveBtn1(0, 42, kGameScreen.x, 600);
      } else {
        setPicture("East_03_StoneZ1");
        StoneZLock.display();
      }
      break;
    case Zoom3View::RarityChart: setPicture("South_03_PaperZ1"); break;
    case Zoom3View::RustedBox:
      if (d.done(Step::KnifeFound)) {
        setPicture("West_03_MBoxZ3");
      } else if (d.done(Step::RustedBoxOpen)) {
        setPicture("West_03_MBoxZ2");
        ActiveBtn1(0, 10, kGameScreen.x, 280);
      } else {
        setPicture("West_03_MBoxZ1");
        // There is no DialLock to display for this box, so its buttons are switched on singly, and
        // only while RustedBoxOpen is not done.
        MBoxZBtn1->SetActive(true);
        MBoxZBtn2->SetActive(true);
        MBoxZBtn3->SetActive(true);
        MBoxZBtn4->SetActive(true);
      }
      break;
    case Zoom3View::TopPurpleDrawer:
      if (d.done(Step::StringFound)) {
        setPicture("West_03_DraPx3");
      } else if (d.done(Step::TopPurpleDrawerOpen)) {
        setPicture("West_03_DraPx2");
        ActiveBtn1(64, -60, 450, 230);
      } else {
        setPicture("West_03_DraPx1");
        DraPxLock.display();
      }
      break;
    case Zoom3View::MiddlePurpleDrawer:
      if (d.done(Step::BinocularsFound)) {
        setPicture("West_03_DraPy3");
      } else if (d.done(Step::MiddlePurpleDrawerOpen)) {
        setPicture("West_03_DraPy2");
        ActiveBtn1(-2, -24, 460, 160);
      } else {
        setPicture("West_03_DraPy1");
        DraPyLock.display();
      }
      break;
    case Zoom3View::BottomPurpleDrawer:
      if (d.done(Step::AxeFound)) {
        setPicture("West_03_DraPz3");
      } else if (d.done(Step::BottomPurpleDrawerOpen)) {
        setPicture("West_03_DraPz2");
        ActiveBtn1(68, -30, 442, 220);
      } else {
        setPicture("West_03_DraPz1");
        DraPzBtn1->SetActive(true);
        DraPzBtn2->SetActive(true);
        DraPzBtn3->SetActive(true);
      }
      break;
    case Zoom3View::ChestDials:
      // This view has no open state of its own. Once ChestOpen is done, the chest view of the
      // second level draws the open chest and offers the shovel.
      setPicture("West_03_ChestZ1");
      ChestZLock.display();
      break;
    default: break;
  }
}

void Zoom3BtnController::closeZoom3() {
  // Zoom3Num still names the view being left, so only that view's flag is cleared. Hiding the
  // pictures in changeBgZoom3 does not touch these flags.
  if (Zoom3Num == Zoom3View::Tv) _TvOn = false;
  if (Zoom3Num == Zoom3View::Crab) _RockyZZOn = false;
  zoom.close();
}

void Zoom3BtnController::ActiveBtn1(float X, float Y, float W, float H) { zoom.activeBtn(1, X, Y, W, H); }

void Zoom3BtnController::Zoom3Btn1Down() {
  // No step is tested here, because changeBgZoom3 turns the hotspot on only while the container is
  // open and its item not yet taken. In BottomPurpleDrawer that means BottomPurpleDrawerOpen is
  // done and AxeFound is not, so the tap can only mean the axe. A new view with a hotspot needs
  // its own case, or its taps do nothing.
  switch (Zoom3Num) {
    case Zoom3View::TopBlueDrawer: gameDirector->releaseFlag(Step::SlingshotFound); break;
    case Zoom3View::MiddleBlueDrawer: gameDirector->releaseFlag(Step::KeyFound); break;
    case Zoom3View::BottomBlueDrawer: gameDirector->releaseFlag(Step::BellFound); break;
    case Zoom3View::WoodenBox: gameDirector->releaseFlag(Step::SkilletFound); break;
    case Zoom3View::RustedBox: gameDirector->releaseFlag(Step::KnifeFound); break;
    case Zoom3View::TopPurpleDrawer: gameDirector->releaseFlag(Step::StringFound); break;
    case Zoom3View::MiddlePurpleDrawer: gameDirector->releaseFlag(Step::BinocularsFound); break;
    case Zoom3View::BottomPurpleDrawer: gameDirector->releaseFlag(Step::AxeFound); break;
    default: break;
  }
}

}  // namespace tv
