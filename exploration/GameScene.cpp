/*
 * Assembles the whole game scene in four passes: camera and canvases, controller objects, build()
 * on each controller, then connect() on each. The shared GameScene record carries the pointers
 * from one pass to the next, so a controller can reach canvases in build() and the other
 * controllers, with the objects they built, in connect(). Keeping the passes apart lets
 * controllers refer to each other in both directions without caring which was created first.
 */
#include "exploration/GameScene.h"

#include "ads/GameGoogleMobileAds.h"
#include "closeups/Zoom1BtnController.h"
#include "closeups/Zoom2BtnController.h"
#include "closeups/Zoom3BtnController.h"
#include "exploration/BackgroundController.h"
#include "exploration/EastBtnController.h"
#include "exploration/GameBtnController.h"
#include "exploration/GameDirector.h"
#include "exploration/NorthBtnController.h"
#include "exploration/SouthBtnController.h"
#include "exploration/WestBtnController.h"
#include "inventory/ItemImageController.h"
#include "overlays/HelpBtnController.h"
#include "overlays/HintBtnController.h"
#include "overlays/MenuBtnController.h"
#include "overlays/SaveCodeController.h"
#include "overlays/StoryController.h"
#include "platform/Engine.h"
#include "scenes/SceneKit.h"

namespace tv {

namespace {

// Each canvas gets a group as well, because the controllers fetch group() in connect() to fade or
// hide a whole canvas at once.
GameObject* canvas(Scene& s, const char* name, int order) {
  GameObject& c = s.add(name);
  c.addCanvas().sortingOrder = order;
  c.addGroup();
  c.size = kGameScreen;
  return &c;
}

}  // namespace

void buildGameScene(Scene& s) {
  // Lives only until this function returns, so controllers must copy the pointers they need and
  // never keep a reference to the record or capture it in a click handler.
  GameScene g;
  g.scene = &s;
  g.cameraGame = &addSceneCamera(s);

  g.CanvasGame = canvas(s, "CanvasGame", layer::Game);
  g.CanvasFlame = canvas(s, "CanvasFlame", layer::Flame);
  // The four walls share one drawing order, as they are kept apart by horizontal position and not
  // by depth.
  g.NorthCanvas = canvas(s, "NorthCanvas", layer::Wall);
  g.EastCanvas = canvas(s, "EastCanvas", layer::Wall);
  g.SouthCanvas = canvas(s, "SouthCanvas", layer::Wall);
  g.WestCanvas = canvas(s, "WestCanvas", layer::Wall);
  g.Zoom1Canvas = canvas(s, "Zoom1Canvas", layer::Zoom1);
  g.Zoom2Canvas = canvas(s, "Zoom2Canvas", layer::Zoom2);
  g.Zoom3Canvas = canvas(s, "Zoom3Canvas", layer::Zoom3);
  // At 20 this lies above the close-ups at 10 to 12, so the arrows would draw over an open
  // close-up unless offLRBtn() hides them.
  g.GameButtonCanvas = canvas(s, "GameButtonCanvas", layer::GameButton);
  g.MenuCanvas = canvas(s, "MenuCanvas", layer::Menu);
  g.HintCanvas = canvas(s, "HintCanvas", layer::Hint);
  g.HelpCanvas = canvas(s, "HelpCanvas", layer::Help);
  g.StoryCanvas = canvas(s, "StoryCanvas", layer::Story);
  g.SaveCodeCanvas = canvas(s, "SaveCodeCanvas", layer::SaveCode);
  g.CanvasBlackGame = canvas(s, "CanvasBlackGame", layer::Black);
  g.CanvasWhiteGame = canvas(s, "CanvasWhiteGame", layer::White);
  g.CanvasLoading2 = canvas(s, "CanvasLoading2", layer::Loading);
  g.BackgroundCanvas = canvas(s, "BackgroundCanvas", layer::Background);
  // The highest order, 100, puts the tap blocker above every other canvas, including the loading
  // screen at 50 and the pause overlay's canvas at 60.
  g.ForegroundCanvas = canvas(s, "ForegroundCanvas", layer::Foreground);

  // the controllers live on their own objects, started in this order
  GameObject& director = s.add("GameDirector");
  // The pointers are stored as the controllers are added, so the record is complete before the
  // first build() or connect() reads it.
  g.gameDirector = &director.addBehaviour<GameDirector>();
  g.backgroundController = &s.add("BackgroundController").addBehaviour<BackgroundController>();
  g.gameBtnController = &s.add("GameBtnController").addBehaviour<GameBtnController>();
  g.northBtnController = &s.add("NorthBtnController").addBehaviour<NorthBtnController>();
  g.eastBtnController = &s.add("EastBtnController").addBehaviour<EastBtnController>();
  g.southBtnController = &s.add("SouthBtnController").addBehaviour<SouthBtnController>();
  g.westBtnController = &s.add("WestBtnController").addBehaviour<WestBtnController>();
  g.zoom1BtnController = &s.add("Zoom1BtnController").addBehaviour<Zoom1BtnController>();
  g.zoom2BtnController = &s.add("Zoom2BtnController").addBehaviour<Zoom2BtnController>();
  g.zoom3BtnController = &s.add("Zoom3BtnController").addBehaviour<Zoom3BtnController>();
  g.itemImageController = &s.add("ItemImageController").addBehaviour<ItemImageController>();
  g.menuBtnController = &s.add("MenuBtnController").addBehaviour<MenuBtnController>();
  g.hintBtnController = &s.add("HintBtnController").addBehaviour<HintBtnController>();
  g.helpBtnController = &s.add("HelpBtnController").addBehaviour<HelpBtnController>();
  g.storyController = &s.add("StoryController").addBehaviour<StoryController>();
  g.saveCodeController = &s.add("SaveCodeController").addBehaviour<SaveCodeController>();
  g.gameGoogleMobileAds = &s.add("GameGoogleMobileAds").addBehaviour<GameGoogleMobileAds>();

  // objects first (drawing order inside a canvas follows creation), references second
  g.gameDirector->build(g);
  g.backgroundController->build(g);
  // The wall builds create the pictures that GameBtnController::connect() copies later; they may
  // move within this pass but not behind it.
  g.northBtnController->build(g);
  g.eastBtnController->build(g);
  g.southBtnController->build(g);
  g.westBtnController->build(g);
  g.zoom1BtnController->build(g);
  g.zoom2BtnController->build(g);
  g.zoom3BtnController->build(g);
  g.itemImageController->build(g);
  // Adds the arrows, the blocker sheet and the loading picture, each on a canvas of its own, and
  // puts MyCanvas on the arrows' canvas.
  g.gameBtnController->build(g);
  g.menuBtnController->build(g);
  g.hintBtnController->build(g);
  g.helpBtnController->build(g);
  g.storyController->build(g);
  g.saveCodeController->build(g);
  g.gameGoogleMobileAds->build(g);

  // From here on the objects made by the builds exist, so connect() may read another controller's
  // members as well as the record.
  g.gameDirector->connect(g);
  g.backgroundController->connect(g);
  // Can come before the walls' connect(), since the picture pointers it reads were set in their
  // build().
  g.gameBtnController->connect(g);
  g.northBtnController->connect(g);
  g.eastBtnController->connect(g);
  // Takes the white canvas's group for the fade in SouthEat0(), along with the controllers that
  // the meal scenes call.
  g.southBtnController->connect(g);
  g.westBtnController->connect(g);
  g.zoom1BtnController->connect(g);
  g.zoom2BtnController->connect(g);
  g.zoom3BtnController->connect(g);
  g.itemImageController->connect(g);
  g.menuBtnController->connect(g);
  g.hintBtnController->connect(g);
  g.helpBtnController->connect(g);
  g.storyController->connect(g);
  g.saveCodeController->connect(g);
  g.gameGoogleMobileAds->connect(g);
}

}  // namespace tv
