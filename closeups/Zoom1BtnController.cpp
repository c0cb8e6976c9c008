/*
 * Draws the close-up chosen by openZoom1 and turns taps on it into deeper close-ups, released
 * steps or timed scripts. build and connect must both run before a view opens. changeBgZoom1 picks
 * the picture and places numbered hotspots from Zoom1Num and the saved steps, and the tap handlers
 * switch on the same Zoom1Num, so the two halves have to agree view by view. Scripts raise the
 * foreground canvas, change pictures on delays, and release a step or hand over to a story or
 * scene. The beach and jungle loops share their running flags with this code.
 */
#include "closeups/Zoom1BtnController.h"

#include "ads/GameGoogleMobileAds.h"
#include "closeups/Zoom2BtnController.h"
#include "exploration/GameBtnController.h"
#include "exploration/GameDirector.h"
#include "inventory/ItemImageController.h"
#include "overlays/StoryController.h"
#include "platform/Sound.h"
#include "platform/Tween.h"
#include "scenes/SceneKit.h"
#include "state/SaveData.h"

namespace tv {

namespace {

// a full-screen picture that only shows things and never takes a tap
GameObject& overlay(GameObject& canvas, const char* name, const char* sprite) {
  GameObject& o = canvas.addChild(name);
  o.size = kGameScreen;
  o.addImage(sprite).raycastTarget = false;
  o.SetActive(false);
  return o;
}

}  // namespace

void Zoom1BtnController::build(GameScene& g) {
  zoom.buildPicture(*g.Zoom1Canvas, 1);

  // the miss area lies under the swimming target, so a tap beside the target misses
  BeachBtn2 = &g.Zoom1Canvas->addChild("BeachBtn2");
  BeachBtn2->size = kGameScreen;
  // The image is transparent rather than absent, so the sea picture shows through while the whole
  // screen can still take the tap.
  BeachBtn2->addImage().color = {1, 1, 1, 0};
  BeachBtn2->addButton([this] { BeachBtn2Down(); });
  BeachBtn2->SetActive(false);

  // Added after BeachBtn2 because later children lie on top. The other way round, the full-screen
  // miss area would take the taps meant for the target.
  BeachBtn1 = &g.Zoom1Canvas->addChild("BeachBtn1");
  BeachBtn1->size = {180, 110};
  // Only a first sprite: swim sets the one for the animal and its direction at the start of each
  // crossing, and places the object on a lane with y between -20 and 140.
  BeachBtn1->addImage("North_01_Beach_O1");
  BeachBtn1->addButton([this] { BeachBtn1Down(); });
  BeachBtn1->SetActive(false);

  North_01_BeachNumM = &overlay(*g.Zoom1Canvas, "North_01_BeachNumM", "North_01_Beach_O4");
  South_01_WoodsNum = &overlay(*g.Zoom1Canvas, "South_01_WoodsNum", "South_01_WoodsNum");
  // what to do while the target swims, and what happened after a miss, on the sand below the sea
  BeachCaption = &addLabel(*g.Zoom1Canvas, "BeachCaption", {0, -245}, {560, 60}, "", 26);  // a margin either side
  // The label has no text yet. startFishing writes the hint before showing it, and a miss replaces
  // the hint with its own line.
  BeachCaption->SetActive(false);

  // The callback counts hotspots from 1, as activeBtn does, while the zoom.hotspots list is
  // indexed from 0. So startFishing, which hides entries 0 and 2, is hiding the beach's hotspots 1
  // and 3.
  zoom.buildHotspots(6, [this](int k) {
    switch (k) {
      case 1: Zoom1Btn1Down(); break;
      case 2: Zoom1Btn2Down(); break;
      case 3: Zoom1Btn3Down(); break;
      case 4: Zoom1Btn4Down(); break;
      case 5: Zoom1Btn5Down(); break;
      case 6: Zoom1Btn6Down(); break;
    }
  });

  GameObject& black = g.CanvasBlackGame->addChild("PanelBlack");
  black.size = kGameScreen;
  // shows the walking picture as the panel fades in
  PanelBlack = &black.addImage();
  // walk sets this image's sprite before it fades the black canvas in, so the panel has to stay a
  // plain picture that takes no taps.
  PanelBlack->raycastTarget = false;

  // the white panel's picture: plain white, faded in and out with its canvas
  GameObject& white = g.CanvasWhiteGame->addChild("PanelWhite");
  fitSheet(white);
  white.addImage().raycastTarget = false;
}

// The controller pointers start as null and openZoom1 uses two of them straight away. This must
// therefore run once the scene has filled in its controllers and before the first view is opened.
void Zoom1BtnController::connect(GameScene& g) {
  gameDirector = g.gameDirector;
  gameBtnController = g.gameBtnController;
  itemImageController = g.itemImageController;
  zoom2BtnController = g.zoom2BtnController;
  storyController = g.storyController;
  gameGoogleMobileAds = g.gameGoogleMobileAds;
  // The canvas groups are kept, not the canvases, because the fades and the resets after a catch
  // or a miss work on the group's alpha.
  CanvasBlackGame = g.CanvasBlackGame->group();
  CanvasWhiteGame = g.CanvasWhiteGame->group();
}

void Zoom1BtnController::Start() { zoom.tintHotspots(); }

// ---- opening, refreshing, closing ----------------------------------------------

void Zoom1BtnController::openZoom1(Zoom1View Num) {
  zoom.open();
  gameBtnController->offLRBtn();
  itemImageController->onBackButton();
  // Has to be set before the redraw, since changeBgZoom1 chooses its case from it.
  Zoom1Num = Num;
  changeBgZoom1();
}

// Stops the loop of the view being left by clearing its flag; the waiting tick is not cancelled.
// It fires once more within 0.2 s, finds the flag false and arms no successor, which ends the
// chain.
void Zoom1BtnController::closeZoom1() {
  if (Zoom1Num == Zoom1View::Jungle) _WoodsOn = false;
  if (Zoom1Num == Zoom1View::Beach) _BeachOn = false;
  zoom.close();
}

void Zoom1BtnController::setPicture(const char* sprite) { zoom.picture->sprite = sprite; }

// NOLINTNEXTLINE(readability-function-cognitive-complexity): one explicit case per view, each with its pictures and hotspots
void Zoom1BtnController::changeBgZoom1() {
  zoom.hideAll();
  // The overlays, target and caption go off before the switch, so a case only turns on what its
  // state needs. This hides the fishing objects but does not stop their loop; startFishing cancels
  // a leftover tick before it starts a new one.
  North_01_BeachNumM->SetActive(false);
  BeachBtn1->SetActive(false);
  BeachBtn2->SetActive(false);
  South_01_WoodsNum->SetActive(false);
  BeachCaption->SetActive(false);

  const SaveData& s = SaveData::Instance();
  // Where a view has several stages, the tests run from the latest step to the earliest and the
  // first match wins. At the cliff foot, for example, PaddleDug hides the fact that TorchFound is
  // also done. A new stage belongs above the stages it replaces.
  switch (Zoom1Num) {
    case Zoom1View::Reef:  // its shells stand open once the knife has opened them
      // Two independent steps give four pictures. Hotspot 2 exists only after SquidGiven, while
      // hotspot 1 is placed in all four.
      if (s.done(Step::SquidGiven)) {
        setPicture(s.done(Step::ShellsOpened) ? "North_01_Rocky2" : "North_01_Rocky4");
        ActiveBtn2(-90, 292, 176, 228);
      } else {
        setPicture(s.done(Step::ShellsOpened) ? "North_01_Rocky3" : "North_01_Rocky1");
      }
      ActiveBtn1(156, -120, 250, 258);
      break;
    case Zoom1View::Beach: refreshBeach(); break;
    case Zoom1View::SmallIsland:
      if (s.done(Step::SquidGiven)) {
        setPicture("North_01_Isla7");
        ActiveBtn3(114, 240, 270, 270);
      } else if (s.done(Step::OysterKnifeFound) && s.done(Step::BellRung)) {
        setPicture("North_01_Isla4");
      } else if (s.done(Step::BellRung)) {
        setPicture("North_01_Isla3");
      } else if (s.done(Step::OysterKnifeFound)) {
        setPicture("North_01_Isla2");
      } else {
        setPicture("North_01_Isla1");
      }
      // Tested apart from the picture chain, because the knife can be found before or after the
      // bell rings and lies elsewhere afterwards. With BellRung done and the knife still there,
      // the picture is Isla3 and hotspot 1 sits at (-170, -182). Once the knife is found, neither
      // placement applies.
      if (!s.done(Step::OysterKnifeFound) && s.done(Step::BellRung))
        ActiveBtn1(-170, -182, 100, 120);
      else if (!s.done(Step::OysterKnifeFound))
        ActiveBtn1(-154, -134, 100, 140);
      // Hotspot 2 takes the squid and lives only between BellRung and SquidGiven; after that
      // hotspot 3, for the binoculars, replaces it.
      if (s.done(Step::BellRung) && !s.done(Step::SquidGiven)) ActiveBtn2(91, 191, 396, 452);
      break;
    case Zoom1View::BigLeaf:
      setPicture("East_01_Leaf1");
      ActiveBtn1(-128, 68, 286, 368);
      ActiveBtn2(142, 4, 250, 380);
      break;
    case Zoom1View::Ship:
      // The hotspot number decides what a tap does here: 2 only shows the snoring bubble, while 1
      // opens the ship close-up. Just one of them is placed at a time.
      if (s.done(Step::BellRung)) {
        setPicture("East_01_Ship2");
        ActiveBtn1(0, -30, 200, 200);
      } else {
        setPicture("East_01_Ship1");
        ActiveBtn2(-70, -10, 374, 314);
      }
      break;
    case Zoom1View::CliffFoot:
      if (s.done(Step::PaddleDug)) {
        setPicture("East_01_UCliff5");
      } else if (s.done(Step::TorchFound)) {
        setPicture("East_01_UCliff4");
      } else if (s.done(Step::MealEaten)) {
        setPicture("East_01_UCliff3");
      } else if (s.done(Step::HarpoonGot)) {
        setPicture("East_01_UCliff2");
        ActiveBtn3(187, 130, 204, 314);
        ActiveBtn4(187, -142, 204, 228);
      } else {
        setPicture(s.done(Step::WoodenBoxOpen) ? "East_01_UCliff6" : "East_01_UCliff1");
        ActiveBtn2(187, -100, 204, 260);
      }
      ActiveBtn1(-174, -12, 230, 280);
      // Hotspot 4 opens the bonfire from either place. The HarpoonGot branch above is reached only
      // while MealEaten is not done, so the two placements cannot both apply in one redraw.
      if (s.done(Step::MealEaten)) ActiveBtn4(187, -100, 204, 260);
      if (!s.done(Step::PaddleDug)) ActiveBtn5(12, 154, 136, 484);
      break;
    case Zoom1View::CliffTop:
      if (s.done(Step::KappaGirlMet)) {
        setPicture("East_01_OCliff3");
      } else {
        setPicture("East_01_OCliff1");
        ActiveBtn1(186, 94, 206, 324);
      }
      ActiveBtn2(-76, 38, 314, 260);
      break;
    case Zoom1View::PalmTree:
      if (s.done(Step::CoconutFound)) {
        setPicture("South_01_PTree4");
      } else if (s.done(Step::CoconutShotDown)) {
        setPicture("South_01_PTree3");
        ActiveBtn2(164, -114, 200, 180);
      } else {
        setPicture("South_01_PTree1");
        ActiveBtn1(36, 288, 200, 180);
      }
      break;
    case Zoom1View::Jungle:
      // Hotspot 1 changes its meaning within this view: up to the meal it opens the mat close-up,
      // and at the fork it walks left. Zoom1Btn1Down repeats the MealEaten test to tell them
      // apart, so both places must change together.
      if (s.done(Step::LogCut)) {
        setPicture("South_01_Pond2");
        ActiveBtn5(0, -90, 340, 120);
        ActiveBtn6(233, -143, 112, 142);
      } else if (s.done(Step::JungleForkWalked)) {
        setPicture("South_01_Pond1");
        ActiveBtn4(-232, -18, 114, 370);
        ActiveBtn5(0, -90, 340, 120);
        ActiveBtn6(233, -143, 112, 142);
      } else if (s.done(Step::MealEaten)) {
        setPicture("South_01_Woods3");
        ActiveBtn1(-204, -34, 170, 270);
        ActiveBtn2(0, 68, 170, 270);
        ActiveBtn3(204, -34, 170, 270);
        // Must come after the arrows were hidden above, since it shows them again. It cancels the
        // waiting tick before arming a new one, so repeated redraws still leave a single blinking
        // loop.
        startFork();
      } else if (s.done(Step::StrawMatFound)) {
        setPicture("South_01_Woods2");
        ActiveBtn1(0, -70, 180, 180);
      } else {
        setPicture("South_01_Woods1");
        ActiveBtn1(0, -70, 180, 180);
      }
      break;
    case Zoom1View::StrawMatPlace:  // laid for the meal once the chef has his skillet
      // The first and last stages of this chain place no hotspots. In between, 4 clears the mat, 2
      // opens the mat close-up and 3, where present, shows the wish for fish.
      if (s.done(Step::HarpoonGot)) {
        setPicture("South_01_Goza7");
      } else if (s.done(Step::BellRung)) {
        setPicture("South_01_Goza4");
        ActiveBtn4(158, 188, 224, 214);
        ActiveBtn2(-92, 129, 394, 576);
      } else if (s.done(Step::BellOnMat)) {
        setPicture("South_01_Goza6");
        ActiveBtn4(-144, 186, 220, 214);
        ActiveBtn2(-176, -130, 200, 200);
        ActiveBtn3(112, 152, 286, 320);
      } else if (s.done(Step::MatOnBellMark)) {
        setPicture("South_01_Goza3");
        ActiveBtn4(-144, 186, 220, 214);
        ActiveBtn2(-176, -130, 200, 200);
        ActiveBtn3(112, 152, 286, 320);
      } else if (s.done(Step::SharkBoyMet)) {
        setPicture("South_01_Goza2");
        ActiveBtn4(10, 84, 170, 164);
        ActiveBtn2(-99, -48, 380, 286);
      } else {
        setPicture("South_01_Goza1");
      }
      break;
    case Zoom1View::Cave:
      if (s.done(Step::ChestOpen)) {
        setPicture("West_01_Cave4");
      } else if (s.done(Step::VinesCut)) {
        setPicture("West_01_Cave3");
      } else if (s.done(Step::CaveLit)) {
        setPicture("West_01_Cave2");
      } else {
        setPicture("West_01_Cave1");
        // In the dark the whole width is one hotspot that waits for the torch. It is gone once
        // CaveLit is done, when the separate hotspots below take over.
        ActiveBtn1(0, 0, kGameScreen.x, 600);
      }
      if (s.done(Step::CaveLit)) {
        ActiveBtn2(185, 16, 208, 386);
        ActiveBtn3(-217, -96, 144, 158);
        ActiveBtn4(-40, -48, 176, 164);
      }
      break;
    case Zoom1View::LionStatue:
      setPicture("West_01_Flower1");
      ActiveBtn1(6, -120, 506, 314);
      ActiveBtn2(46, 216, 410, 346);
      break;
    case Zoom1View::Driftwood:
      setPicture(s.done(Step::SunkenDoorOpen) ? "West_01_DWood2" : "West_01_DWood1");
      ActiveBtn1(-94, -62, 142, 130);
      ActiveBtn2(120, 154, 254, 460);
      break;
    default: break;
  }
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): the beach view's cases, written out as the others
void Zoom1BtnController::refreshBeach() {
  const SaveData& s = SaveData::Instance();
  // Each phase of the story is tested with the marble first, then the open bottle, then neither.
  // With SharkBoyMet, BellRung and BottleOpen done but no marble or harpoon, the chain passes the
  // HarpoonGiven tests and stops at Beach14. Putting the SharkBoyMet tests higher would show
  // Beach9 instead.
  if (s.done(Step::RaftAfloat)) {
    setPicture("North_01_Beach24");
    ActiveBtn5(0, 238, 300, 250);
  } else if (s.done(Step::SquidGiven)) {
    setPicture("North_01_Beach23");
    ActiveBtn4(0, 227, kGameScreen.x, 380);
  } else if (s.done(Step::MarbleFound) && s.done(Step::HarpoonGiven)) {
    setPicture("North_01_Beach18");
  } else if (s.done(Step::BottleOpen) && s.done(Step::HarpoonGiven)) {
    setPicture("North_01_Beach17");
  } else if (s.done(Step::HarpoonGiven)) {
    setPicture("North_01_Beach16");
  } else if (s.done(Step::MarbleFound) && s.done(Step::BellRung)) {
    setPicture("North_01_Beach15");
  } else if (s.done(Step::BottleOpen) && s.done(Step::BellRung)) {
    setPicture("North_01_Beach14");
  } else if (s.done(Step::BellRung)) {
    setPicture("North_01_Beach13");
  } else if (s.done(Step::MarbleFound) && s.done(Step::SharkBoyMet)) {
    setPicture("North_01_Beach10");
  } else if (s.done(Step::BottleOpen) && s.done(Step::SharkBoyMet)) {
    setPicture("North_01_Beach9");
  } else if (s.done(Step::SharkBoyMet)) {
    setPicture("North_01_Beach8");
  } else if (s.done(Step::MarbleFound)) {
    setPicture("North_01_Beach3");
  } else if (s.done(Step::BottleOpen)) {
    setPicture("North_01_Beach2");
  } else {
    setPicture("North_01_Beach1");
  }
  // startFishing leaves this at 1, and the timers in kappaGirlCall stay silent unless it is 0, so
  // a redraw makes the call possible again.
  _BeachOnNumF = 0;
  if (!s.done(Step::SquidGiven)) {
    if (s.done(Step::BellRung))
      ActiveBtn1(-134, -124, 180, 104);
    else if (s.done(Step::SharkBoyMet))
      ActiveBtn1(-110, -118, 326, 160);
    else
      ActiveBtn1(-138, -46, 158, 94);
  }
  if (!s.done(Step::SharkBoyMet)) ActiveBtn2(120, 50, 338, 396);
  if (s.done(Step::BellRung) && !s.done(Step::SquidGiven)) ActiveBtn3(118, 42, 314, 520);
  // These are the two fishing windows, squid and fish, and Zoom1Btn3Down tests the same pairs. If
  // they drift apart, the girl calls while a tap starts no fishing, or fishing starts without a
  // call.
  if ((s.done(Step::MealEaten) && !s.done(Step::SquidCaught)) ||
      (s.done(Step::HarpoonGiven) && !s.done(Step::FishCaught)))
    kappaGirlCall();
}

// The kappa girl waits to be sent fishing; starting the fishing silences what is still to come.
void Zoom1BtnController::kappaGirlCall() {
  zoom.activeFZ(-130, 230, 177, 185);
  // The flag is read when the timer fires, not when it is set. Fishing started within 0.2 s
  // silences both sound and bubble; started between 0.2 s and 0.6 s, it still stops the bubble.
  delay(0.2, [this] {
    if (_BeachOnNumF != 0) return;
    sound().PlaySE("SE/SE_Game_Shark3");
    sound().FadeOutSE("SE/SE_Game_Shark3", 1);
  });
  delay(0.6, [this] {
    if (_BeachOnNumF != 0) return;
    zoom.activeF(Reaction::WantsFish, -130, 230, 177, 185);
  });
}

// ---- hotspots and the reaction bubble ------------------------------------------

void Zoom1BtnController::ActiveBtn1(float X, float Y, float W, float H) { zoom.activeBtn(1, X, Y, W, H); }
void Zoom1BtnController::ActiveBtn2(float X, float Y, float W, float H) { zoom.activeBtn(2, X, Y, W, H); }
void Zoom1BtnController::ActiveBtn3(float X, float Y, float W, float H) { zoom.activeBtn(3, X, Y, W, H); }
void Zoom1BtnController::ActiveBtn4(float X, float Y, float W, float H) { zoom.activeBtn(4, X, Y, W, H); }
void Zoom1BtnController::ActiveBtn5(float X, float Y, float W, float H) { zoom.activeBtn(5, X, Y, W, H); }
void Zoom1BtnController::ActiveBtn6(float X, float Y, float W, float H) { zoom.activeBtn(6, X, Y, W, H); }

void Zoom1BtnController::hideBubbleNow() {
  zoom.bubble->image()->color.a = 0;
  zoom.FNum = 0;
  zoom.bubble->SetActive(false);
  zoom.ready = true;
  zoom.cancel = true;
}

// ---- taps ------------------------------------------------------------------------

void Zoom1BtnController::Zoom1Btn1Down() {
  // A hotspot number means something different in each view, so these cases must match the
  // hotspots placed by changeBgZoom1. A view without a case ignores the tap.
  const SaveData& s = SaveData::Instance();
  switch (Zoom1Num) {
    case Zoom1View::Reef: zoom2BtnController->openZoom2(Zoom2View::Shells); break;
    case Zoom1View::Beach: zoom2BtnController->openZoom2(Zoom2View::Bottle); break;
    case Zoom1View::SmallIsland: gameDirector->releaseFlag(Step::OysterKnifeFound); break;
    case Zoom1View::BigLeaf: zoom2BtnController->openZoom2(Zoom2View::Leaf); break;
    case Zoom1View::Ship: zoom2BtnController->openZoom2(Zoom2View::Ship); break;
    case Zoom1View::CliffFoot: zoom2BtnController->openZoom2(Zoom2View::BlueDrawers); break;
    case Zoom1View::CliffTop: kappaGirlSlides(); break;
    case Zoom1View::PalmTree:
      // A tap does nothing unless useItem accepts the loaded slingshot, so the hotspot stays ready
      // for another try.
      if (itemImageController->useItem(Item::LoadedSlingshot)) coconutShot();
      break;
    case Zoom1View::Jungle:
      if (s.done(Step::MealEaten))
        walk(1);
      else
        zoom2BtnController->openZoom2(Zoom2View::JungleMat);
      break;
    case Zoom1View::Cave:
      if (itemImageController->useItem(Item::Torch)) {
        sound().PlaySE("SE/SE_Game_Bright");
        gameDirector->releaseFlag(Step::CaveLit);
      }
      break;
    case Zoom1View::LionStatue: zoom2BtnController->openZoom2(Zoom2View::Flowers); break;
    case Zoom1View::Driftwood: zoom2BtnController->openZoom2(Zoom2View::RustedBox); break;
    default: break;
  }
}

void Zoom1BtnController::Zoom1Btn2Down() {
  switch (Zoom1Num) {
    case Zoom1View::Reef: zoom2BtnController->openZoom2(Zoom2View::Rocks); break;
    case Zoom1View::Beach: sharkBoyFalls(); break;
    case Zoom1View::SmallIsland:
      if (itemImageController->useItem(Item::Squid))
        squidForSharkBoy();
      else
        zoom.activeF(Reaction::WantsSquid, 212, 336, 177, 185);
      break;
    case Zoom1View::BigLeaf: zoom.activeF(Reaction::CheerfulOnLeaf, -50, 182, 177, 185); break;
    case Zoom1View::Ship: zoom.activeF(Reaction::Snoring, 176, 102, 177, 185); break;
    case Zoom1View::CliffFoot: zoom2BtnController->openZoom2(Zoom2View::Stone); break;
    case Zoom1View::CliffTop: zoom2BtnController->openZoom2(Zoom2View::CliffTop); break;
    case Zoom1View::PalmTree: gameDirector->releaseFlag(Step::CoconutFound); break;
    // No step test is needed, because the jungle places hotspot 2 only while the fork is being
    // shown.
    case Zoom1View::Jungle: walk(2); break;
    case Zoom1View::StrawMatPlace: zoom2BtnController->openZoom2(Zoom2View::StrawMat); break;
    case Zoom1View::Cave: zoom2BtnController->openZoom2(Zoom2View::Crystals); break;
    case Zoom1View::LionStatue: zoom2BtnController->openZoom2(Zoom2View::LionStatue); break;
    case Zoom1View::Driftwood: zoom2BtnController->openZoom2(Zoom2View::SunkenDoor); break;
    default: break;
  }
}

void Zoom1BtnController::Zoom1Btn3Down() {
  const SaveData& s = SaveData::Instance();
  switch (Zoom1Num) {
    case Zoom1View::Beach:
      // Both fishing windows are tested before useItem, so a tap during one starts the game
      // without touching the harpoon. With HarpoonGiven and FishCaught done but no meal yet,
      // neither window is open, and unless a harpoon is accepted the heart bubble shows.
      if (s.done(Step::MealEaten) && !s.done(Step::SquidCaught))
        startFishing(true);
      else if (s.done(Step::HarpoonGiven) && !s.done(Step::FishCaught))
        startFishing(false);
      else if (itemImageController->useItem(Item::Harpoon))
        harpoonHandOver();
      else
        zoom.activeF(s.done(Step::HarpoonGiven) ? Reaction::Heart : Reaction::Cheerful, -130, 230, 177, 185);
      break;
    case Zoom1View::SmallIsland:
      // The binoculars are needed only once: the released step lets later taps open the close-up
      // directly.
      if (s.done(Step::SmallIslandSeen)) {
        zoom2BtnController->openZoom2(Zoom2View::SmallIsland);
      } else if (itemImageController->useItem(Item::Binoculars)) {
        gameDirector->releaseFlag(Step::SmallIslandSeen);
        zoom2BtnController->openZoom2(Zoom2View::SmallIsland);
      }
      break;
    case Zoom1View::CliffFoot: zoom2BtnController->openZoom2(Zoom2View::Skillet); break;
    case Zoom1View::Jungle: walk(3); break;
    case Zoom1View::StrawMatPlace: zoom.activeF(Reaction::WantsFish, -80, 310, 177, 185); break;
    case Zoom1View::Cave: zoom2BtnController->openZoom2(Zoom2View::PurpleDrawers); break;
    default: break;
  }
}

void Zoom1BtnController::Zoom1Btn4Down() {
  switch (Zoom1Num) {
    case Zoom1View::Beach:
      // Afterwards RaftAfloat makes refreshBeach place hotspot 5 instead of 4, so the next item
      // asked for at the beach is the paddle.
      if (itemImageController->useItem(Item::Raft)) {
        sound().PlaySE("SE/SE_Game_Axe2");
        gameDirector->releaseFlag(Step::RaftAfloat);
      }
      break;
    case Zoom1View::CliffFoot: zoom2BtnController->openZoom2(Zoom2View::Bonfire); break;
    case Zoom1View::Jungle: zoom2BtnController->openZoom2(Zoom2View::Tree); break;
    case Zoom1View::StrawMatPlace: clearStrawMat(); break;
    case Zoom1View::Cave: zoom2BtnController->openZoom2(Zoom2View::Chest); break;
    default: break;
  }
}

void Zoom1BtnController::Zoom1Btn5Down() {
  switch (Zoom1Num) {
    case Zoom1View::Beach:
      if (itemImageController->useItem(Item::Paddle)) escape();
      break;
    case Zoom1View::CliffFoot: zoom2BtnController->openZoom2(Zoom2View::Paddle); break;
    case Zoom1View::Jungle: zoom2BtnController->openZoom2(Zoom2View::Pond); break;
    default: break;
  }
}

void Zoom1BtnController::Zoom1Btn6Down() {
  switch (Zoom1Num) {
    case Zoom1View::Jungle: zoom2BtnController->openZoom2(Zoom2View::Basket); break;
    default: break;
  }
}

// ---- scripted sequences ----------------------------------------------------------

void Zoom1BtnController::sharkBoyFalls() {
  const SaveData& s = SaveData::Instance();
  itemImageController->ItemBoxHide();
  gameBtnController->onForegroundCanvas();
  zoom.activeF(Reaction::Hungry, -114, 206, 177, 185);
  // The opening picture has to keep the bottle and marble as the player left them, with the marble
  // tested first as in refreshBeach.
  setPicture(s.done(Step::MarbleFound)  ? "North_01_Beach6"
             : s.done(Step::BottleOpen) ? "North_01_Beach5"
                                        : "North_01_Beach4");
  // The delays in this script all count from the tap, not from one another. The hits sound at 2.4,
  // 2.8 and 3.2 s, the startled bubble follows at 4.0 and the fall at 6.4. Stretching one part
  // means moving the later times by hand, including the closing one at 8.0.
  delay(2.4, [this] {
    sound().PlaySE("SE/SE_Game_Shark2");
    setPicture("North_01_Beach7");
  });
  delay(2.8, [] { sound().PlaySE("SE/SE_Game_Shark2"); });
  delay(3.2, [] { sound().PlaySE("SE/SE_Game_Shark2"); });
  delay(4.0, [this] {
    setPicture("North_01_Beach11");
    zoom.activeF(Reaction::StartledHit, 86, 72, 121, 145);
  });
  delay(6.4, [this] {
    sound().PlaySE("SE/SE_Game_Fall");
    setPicture("North_01_Beach12");
  });
  delay(8.0, [this] {
    // The step is released before the foreground canvas goes, so progress is already past
    // SharkBoyMet when the script lets go of the view.
    gameDirector->releaseFlag(Step::SharkBoyMet);
    gameBtnController->offForegroundCanvas();
  });
}

void Zoom1BtnController::harpoonHandOver() {
  gameBtnController->onForegroundCanvas();
  // A bubble from an earlier tap is ended here, ahead of the heart requested 0.2 s later, so that
  // the two do not overlap.
  hideBubbleNow();
  delay(0.2, [this] { zoom.activeF(Reaction::Heart, -130, 230, 177, 185); });
  delay(2.6, [this] {
    // This opens the fish window: with HarpoonGiven done and FishCaught not, refreshBeach makes
    // the girl call and hotspot 3 starts the fishing.
    gameDirector->releaseFlag(Step::HarpoonGiven);
    gameBtnController->offForegroundCanvas();
  });
}

void Zoom1BtnController::squidForSharkBoy() {
  // An earlier tap without the squid may have left the wish bubble running; this tells its loop to
  // stop.
  zoom.cancel = true;
  itemImageController->ItemBoxHide();
  sound().PlaySE("SE/SE_Game_Heart");
  gameBtnController->onForegroundCanvas();
  setPicture("North_01_Isla5");
  delay(1.6, [this] {
    sound().PlaySE("SE/SE_Game_Shark3");
    sound().FadeOutSE("SE/SE_Game_Shark3", 1);
    setPicture("North_01_Isla6");
  });
  delay(3.2, [this] {
    // This step reaches well beyond the island. It adds hotspot 2 at the reef, opens the place for
    // the raft at the beach, and lets the last right arrow of the jungle fork lead through.
    gameDirector->releaseFlag(Step::SquidGiven);
    gameBtnController->offForegroundCanvas();
  });
}

void Zoom1BtnController::kappaGirlSlides() {
  itemImageController->ItemBoxHide();
  zoom.activeFZ(-152, 226, 177, 185);
  sound().PlaySE("SE/SE_Game_Slide");
  sound().FadeOutSE("SE/SE_Game_Slide", 2);
  gameBtnController->onForegroundCanvas();
  setPicture("East_01_OCliff2");
  delay(1.6, [this] { zoom.activeF(Reaction::Cheerful, -152, 226, 177, 185); });
  delay(4.0, [this] {
    // Once this is done the cliff top no longer places hotspot 1, so the slide is not offered
    // again.
    gameDirector->releaseFlag(Step::KappaGirlMet);
    gameBtnController->offForegroundCanvas();
  });
}

void Zoom1BtnController::coconutShot() {
  sound().PlaySE("SE/SE_Game_Pachinko");
  gameBtnController->onForegroundCanvas();
  setPicture("South_01_PTree2");
  delay(1.6, [this] {
    sound().PlaySE("SE/SE_Game_Motion");
    // The release moves the palm tree from hotspot 1, which wants the slingshot, to hotspot 2,
    // which picks up the coconut.
    gameDirector->releaseFlag(Step::CoconutShotDown);
    gameBtnController->offForegroundCanvas();
  });
}

// The mat is cleared away until the view is refreshed or opened again.
void Zoom1BtnController::clearStrawMat() {
  // Nothing is saved here; only the display changes. All hotspots go off, including the one just
  // tapped, because they belong to the picture with the mat.
  for (GameObject* h : zoom.hotspots) h->SetActive(false);
  hideBubbleNow();
  // After MatOnBellMark the cleared place has its own picture; before it, the place looks as it
  // did before the mat was laid.
  setPicture(SaveData::Instance().done(Step::MatOnBellMark) ? "South_01_Goza5" : "South_01_Goza1");
}

// ---- the ending ----------------------------------------------------------------

void Zoom1BtnController::escape() {
  // Both banners are hidden before the ads are destroyed, and the item box is put away, all ahead
  // of the story that takes over the screen.
  gameGoogleMobileAds->hideBanner(1);
  gameGoogleMobileAds->hideBanner(2);
  gameGoogleMobileAds->destroyAds();
  itemImageController->ItemBoxHide();
  storyController->openStory(3);
}

void Zoom1BtnController::Ending1() {
  gameBtnController->onForegroundCanvas();
  zoom.activeF(Reaction::OffIGo, -126, 298, 178, 184);
  setPicture("North_01_Beach25");
  // As in the other scripts, these times count from the start of the method: pictures change at
  // 3.2, 8.0 and 12.8 s, with the bubbles in between. A longer bubble needs the later entries
  // moved too.
  delay(3.2, [this] {
    sound().PlaySE("SE/SE_Game_Shark1");
    setPicture("North_01_Beach26");
  });
  delay(4.0, [] { sound().PlaySE("SE/SE_Game_Shark1"); });
  delay(4.8, [this] { zoom.activeF(Reaction::IllPush, 200, 210, 177, 185); });
  delay(8.0, [this] {
    sound().PlaySE("SE/SE_Game_Proud");
    setPicture("North_01_Beach27");
  });
  delay(9.6, [this] { zoom.activeF(Reaction::TakeCare, -6, 270, 208, 178); });
  delay(12.8, [this] {
    sound().PlaySE("SE/SE_Game_heli");
    sound().FadeOutSE("SE/SE_Game_heli", 2);
    setPicture("North_01_Beach28");
  });
  delay(16.0, [this] {
    // The story opens before the foreground canvas is lowered, so the beach is not left uncovered
    // between the two.
    storyController->openStory(4);
    gameBtnController->offForegroundCanvas();
  });
}

void Zoom1BtnController::Ending2() {
  // The canvas is not lowered again, because the scene itself is replaced at the end.
  gameBtnController->onForegroundCanvas();
  sound().StopBGM();
  fadeGroup(*CanvasWhiteGame, 1, 3).play();
  // The wait equals the 3 s fade above, so the screen is fully white when the next scene loads.
  // Change both numbers together.
  delay(3.0, [] { engine().loadScene("04_ResultScene"); });
}

}  // namespace tv
