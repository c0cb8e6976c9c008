/*
 * Turns the player between four wall pictures that slide sideways, and keeps taps out during the
 * slide. An arrow tap works out the next wall from Compass; turnTo() then moves both pictures,
 * updates Compass and enables the foreground canvas until the slide is over. Start() hides the
 * overlays and lifts the loading screen, while GameDirector calls changeBg() and moveBg() when a
 * step is completed. The walls' own build() must run before connect() here, which copies their
 * picture pointers.
 */
#include "exploration/GameBtnController.h"

#include "exploration/EastBtnController.h"
#include "exploration/MyCanvas.h"
#include "exploration/NorthBtnController.h"
#include "exploration/SouthBtnController.h"
#include "exploration/WestBtnController.h"
#include "overlays/StoryController.h"
#include "platform/Sound.h"
#include "platform/Tween.h"
#include "scenes/SceneKit.h"
#include "state/SaveData.h"

namespace tv {

namespace {

constexpr float kScreenWidth = kGameScreen.x;
// Shared by the slide and the timer that lifts the blocker, so both end together and no tap lands
// in mid-turn.
constexpr double kTurnSeconds = 0.27;
// dark driftwood, the colour of the story pages' surround
constexpr Color kFrameColour{0.227f, 0.165f, 0.133f, 1};

// The arrow is drawn in the picture; its label stays, empty.
GameObject& arrow(GameObject& canvas, const char* name, float x, const char* sprite, std::function<void()> onClick) {
  // onLRBtn() and offLRBtn() find the arrow by this name among the canvas's direct children, so a
  // rename has to be made there too.
  GameObject& b = canvas.addChild(name);
  b.localPosition = {x, 0};
  b.size = {60, 120};
  b.addImage(sprite);
  b.addButton(std::move(onClick));
  GameObject& t = b.addChild(std::string(name) + "Label");
  t.size = {60, 120};
  t.addText("").fontSize = 40;
  return b;
}

void hide(CanvasGroup* g) {
  // The object itself stays active. Alpha 0 alone would leave an unseen group that still catches
  // taps, so both input switches go off as well.
  g->alpha = 0;
  g->interactable = false;
  g->blocksRaycasts = false;
}

// The meal waits for the player to face the jungle holding the opened coconut and the grilled fish.
bool mealIsDue() {
  // Turns false once MealEaten is set, which SouthEat2() does only at the end of its 2.4 seconds.
  const SaveData& s = SaveData::Instance();
  return s.done(Step::CoconutOpened) && s.done(Step::FishGrilled) && !s.done(Step::MealEaten);
}

}  // namespace

void GameBtnController::build(GameScene& g) {
  // the frame around the pictures where a tall screen shows more than their 1028 units
  GameObject& frame = g.CanvasFlame->addChild("FlameImage");
  fitSheet(frame);
  Image& frameImage = frame.addImage();
  frameImage.color = kFrameColour;
  frameImage.raycastTarget = false;

  g.GameButtonCanvas->addBehaviour<MyCanvas>();
  LButton = &arrow(*g.GameButtonCanvas, "LButton", -254, "UI_ArrowL", [this] { LBtn_Game(); });
  RButton = &arrow(*g.GameButtonCanvas, "RButton", 254, "UI_ArrowR", [this] { RBtn_Game(); });

  // a transparent sheet over everything: while its canvas is enabled no tap gets through
  GameObject& blocker = g.ForegroundCanvas->addChild("ForegroundImage");
  fitSheet(blocker);
  blocker.addImage().color = {1, 1, 1, 0};

  Game_ImgNowLoading = &g.CanvasLoading2->addChild("Game_ImgNowLoading");
  Game_ImgNowLoading->size = kGameScreen;
  Game_ImgNowLoading->addImage();
}

void GameBtnController::connect(GameScene& g) {
  gameDirector = g.gameDirector;
  northBtnController = g.northBtnController;
  eastBtnController = g.eastBtnController;
  southBtnController = g.southBtnController;
  westBtnController = g.westBtnController;
  storyController = g.storyController;
  Zoom1Canvas = g.Zoom1Canvas->group();
  Zoom2Canvas = g.Zoom2Canvas->group();
  Zoom3Canvas = g.Zoom3Canvas->group();
  MenuCanvas = g.MenuCanvas->group();
  HintCanvas = g.HintCanvas->group();
  HelpCanvas = g.HelpCanvas->group();
  StoryCanvas = g.StoryCanvas->group();
  CanvasBlackGame = g.CanvasBlackGame->group();
  CanvasWhiteGame = g.CanvasWhiteGame->group();
  CanvasLoading2 = g.CanvasLoading2->group();
  BackgroundCanvas = g.BackgroundCanvas->group();
  ForegroundCanvas = g.ForegroundCanvas->canvas();
  // Filled in by each wall's build(); copied any earlier they would be null, and turnTo()
  // dereferences them without a check.
  NorthImage = g.northBtnController->NorthImage;
  EastImage = g.eastBtnController->EastImage;
  SouthImage = g.southBtnController->SouthImage;
  WestImage = g.westBtnController->WestImage;
}

void GameBtnController::Start() {
  Compass = Wall::North;
  Game_ImgNowLoading->image()->sprite = Game_Loading;
  for (CanvasGroup* c : {Zoom1Canvas, Zoom2Canvas, Zoom3Canvas, MenuCanvas, HelpCanvas, HintCanvas, StoryCanvas,
                         CanvasBlackGame, CanvasWhiteGame, BackgroundCanvas})
    hide(c);
  // Waits 3.5 s, then fades for 1 s, so the screen is clear at 4.5 s, just when the delay below
  // stops it catching taps.
  fadeGroup(*CanvasLoading2, 0, 1).play(3.5);
  delay(4.5, [this] {
    CanvasLoading2->interactable = false;
    CanvasLoading2->blocksRaycasts = false;
    if (SaveData::Instance().Tutorial) storyController->openStory(0);
  });
  if (ForegroundCanvas) offForegroundCanvas();
}

GameObject* GameBtnController::wallImage(Wall wall) const {
  switch (wall) {
    case Wall::North: return NorthImage;
    case Wall::East: return EastImage;
    case Wall::South: return SouthImage;
    // Stands for Wall::West, and gives the function a return value on every path.
    default: return WestImage;
  }
}

void GameBtnController::LBtn_Game() {
  sound().PlaySE("SE/SE_Common_Move");
  Wall next = Wall::North;
  switch (Compass) {
    case Wall::North: next = Wall::West; break;
    case Wall::East: next = Wall::North; break;
    case Wall::South: next = Wall::East; break;
    case Wall::West: next = Wall::South; break;
  }
  // Compass still holds the wall being left, so this test must come before turnTo(). Left from
  // West leads to South, and the meal begins at 0.25 s, just before the 0.27 s slide ends.
  if (Compass == Wall::West && mealIsDue()) delay(0.25, [this] { southBtnController->SouthEat1(); });
  turnTo(next, -kScreenWidth);
}

void GameBtnController::RBtn_Game() {
  sound().PlaySE("SE/SE_Common_Move");
  Wall next = Wall::North;
  switch (Compass) {
    case Wall::North: next = Wall::East; break;
    case Wall::East: next = Wall::South; break;
    case Wall::South: next = Wall::West; break;
    case Wall::West: next = Wall::North; break;
  }
  // The other way to reach South, by a right turn from East.
  if (Compass == Wall::East && mealIsDue()) delay(0.25, [this] { southBtnController->SouthEat1(); });
  turnTo(next, kScreenWidth);
}

// For a right turn from North, fromX is +kScreenWidth: East is placed there and slides to 0 while
// North leaves to -kScreenWidth. A left turn passes the negative width and mirrors this.
void GameBtnController::turnTo(Wall wall, float fromX) {
  onForegroundCanvas();
  // Looked up before Compass is overwritten; afterwards both lookups would give the same picture.
  GameObject* old = wallImage(Compass);
  Compass = wall;
  GameObject* in = wallImage(wall);
  // An earlier turn may have left this picture on the other side, so it is first put where it has
  // to enter.
  in->setPosition({fromX, 0});
  moveTo(*in, {0, 0}, static_cast<float>(kTurnSeconds)).setEase(Ease::InOutSine).play();
  moveTo(*old, {-fromX, 0}, static_cast<float>(kTurnSeconds)).setEase(Ease::InOutSine).play();
  ForegroundCanvasHidden();
}

void GameBtnController::onForegroundCanvas() { ForegroundCanvas->enabled = true; }

void GameBtnController::offForegroundCanvas() { ForegroundCanvas->enabled = false; }

void GameBtnController::ForegroundCanvasHidden() {
  delay(kTurnSeconds, [this] { offForegroundCanvas(); });
}

void GameBtnController::onLRBtn() {
  // These lookups work only after MyCanvas::Start() has recorded the canvas; before that they log
  // a warning and switch nothing.
  MyCanvas::SetInteractive("LButton", true);
  MyCanvas::SetInteractive("RButton", true);
  MyCanvas::SetActive("LButton", true);
  MyCanvas::SetActive("RButton", true);
  LButton->image()->color = {1, 1, 1, 1};
  RButton->image()->color = {1, 1, 1, 1};
}

void GameBtnController::offLRBtn() {
  LButton->image()->color = {1, 1, 1, 0};
  RButton->image()->color = {1, 1, 1, 0};
  MyCanvas::SetActive("LButton", false);
  MyCanvas::SetActive("RButton", false);
  MyCanvas::SetInteractive("LButton", false);
  MyCanvas::SetInteractive("RButton", false);
}

// Walls out of view are redrawn too, since a turn only slides the pictures and does not choose
// them anew.
void GameBtnController::changeBg() {
  northBtnController->changeBgNorth();
  eastBtnController->changeBgEast();
  southBtnController->changeBgSouth();
  westBtnController->changeBgWest();
}

// Jumps to the south wall without a slide when Num is 0 and ignores other values. Compass changes
// along with the positions, so the next arrow tap counts from South.
void GameBtnController::moveBg(int Num) {
  if (Num != 0) return;
  Compass = Wall::South;
  SouthImage->setPosition({0, 0});
  NorthImage->setPosition({kScreenWidth, 0});
  WestImage->setPosition({kScreenWidth, 0});
}

}  // namespace tv
